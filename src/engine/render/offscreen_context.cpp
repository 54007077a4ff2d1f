/*
 * Makes an OpenGL ES 3 context without a surface and binds it to the calling thread; the
 * destructor unbinds it if it is still current there, then destroys it.
 */
#include "engine/render/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <array>

namespace gridhold {

OffscreenContext::OffscreenContext()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
    }
    // If initialising or binding the API failed, context_ is still null, so this one test catches
    // a failure at each step.
    if (context_ == nullptr || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        problem_ = fmt::format("no offscreen OpenGL ES 3 context could be made (EGL error {:#x})", eglGetError());
    }
}

OffscreenContext::~OffscreenContext() {
    if (context_ == nullptr) return;
    if (eglGetCurrentContext() == context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

}  // namespace gridhold
