/*
 * Opens the SDL window with its OpenGL ES context and turns SDL's events into the engine's input.
 * Open sets hints, starts the library, sets the context attributes and creates the window, in an
 * order that SDL needs; a failure on the way returns an error, and the destructor releases
 * whatever exists by then. After that TakeInput drains the event queue, and Read sorts each event
 * into the frame's input or notes that the window was closed. Pointer positions pass through
 * ToPixels, so that the game sees drawable pixels counted from the bottom.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/pictures.h"

namespace gridhold {
namespace {

constexpr Vec2 kPhoneSize{540, 960};
constexpr float kMostOfDesktop = 0.92f;
constexpr glm::ivec2 kSmallestSize{180, 180};
constexpr int kIconSide = 128;

// The phone size shrinks until its height takes at most 92% of the desktop, and is never enlarged:
// with 768 usable rows the factor is 0.736 and the window about 397 by 707.
Vec2 FittingSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kPhoneSize;
    return kPhoneSize * std::min(1.0f, kMostOfDesktop * static_cast<float>(desktop.h) / kPhoneSize.y);
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// With no display the library falls back on a driver that shows nothing, and the game would seem to hang.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !IsSet("SDL_VIDEODRIVER");
}

}  // namespace

Result<std::unique_ptr<DesktopWindow>> DesktopWindow::Open(const WindowOptions& options) {
    std::unique_ptr<DesktopWindow> opened(new DesktopWindow);
    // A touch then arrives as the mouse, which makes the two one pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that gives the window the focus also reaches the game, instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Merely trying Wayland where there is none prints a complaint of its own.
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("There is no display to open a window on: {}", SDL_GetError());
    if (FellBackToNoDisplay()) return Fail("There is no display to open a window on");

    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const glm::ivec2 size = options.size.value_or(FittingSize());
    opened->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (opened->window_) opened->context_ = SDL_GL_CreateContext(opened->window_);
    if (!opened->context_) return Fail("OpenGL ES 3.0 is not available: {}", SDL_GetError());

    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(opened->window_, kSmallestSize.x, kSmallestSize.y);
    opened->SetIcon(options.icon);
    return opened;
}

DesktopWindow::~DesktopWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void DesktopWindow::SetIcon(const std::string& picture) {
    Bitmap icon = Pictures::Rasterise(picture, kIconSide, kIconSide);
    if (icon.Empty()) return;
    // The surface borrows the bitmap's pixels, so icon must outlive it. A row is four bytes for
    // each pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

InputFrame DesktopWindow::TakeInput() {
    InputFrame input;
    for (SDL_Event event; SDL_PollEvent(&event);) Read(event, input);
    return input;
}

void DesktopWindow::Read(const SDL_Event& event, InputFrame& input) {
    using Phase = TouchEvent::Phase;
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_MOUSEMOTION: input.touches.push_back({Phase::Move, ToPixels(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEWHEEL: input.wheel += event.wheel.preciseY; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.touches.push_back({event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                                     ToPixels(event.button.x, event.button.y)});
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats, which would otherwise count as further presses.
            if (event.key.repeat) break;
            input.back |= event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK;
            break;
        default: break;
    }
}

Vec2 DesktopWindow::ToPixels(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    // SDL counts rows from the top, in window units. In a 540 by 960 window with 1080 by 1920
    // pixels, (135, 240) becomes (135, 720) and then (270, 1440).
    return Vec2(x, points.y - y) * PixelSize() / Vec2(points);
}

bool DesktopWindow::IsVisible() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

Vec2 DesktopWindow::PixelSize() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    // A side of 0 becomes 1, so that callers never get an empty size.
    return glm::max(pixels, 1);
}

void DesktopWindow::Swap() { SDL_GL_SwapWindow(window_); }

std::string DesktopWindow::SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) {
        // Keeps the language part of a locale name: "de_DE.UTF-8" gives "de".
        if (IsSet(variable)) return std::string(SDL_getenv(variable)).substr(0, 2);
    }
    // SDL hands over one allocated list, which SDL_free must release.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

void DesktopWindow::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{} could not be opened: {}", url, SDL_GetError());
}

}  // namespace gridhold
