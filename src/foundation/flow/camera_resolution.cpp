#include "foundation/flow/camera_resolution.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace gridhold {
namespace {

constexpr float kViewAspect = 9.0f / 16;

}  // namespace

Area CameraResolution::Viewport() {
    const Vec2 screen = Application::ScreenSize();
    const float width = std::min(screen.y * kViewAspect / screen.x, 1.0f);
    return {{(1 - width) / 2, 0}, {width, 1}};
}

void CameraResolution::Fit() {
    const Vec2 screen = Application::ScreenSize();
    if (screen == Vec2{ScreenSizeX, ScreenSizeY}) return;
    ScreenSizeX = screen.x;
    ScreenSizeY = screen.y;

    isOn = screen.x > screen.y * kViewAspect;
    Log::Debug("Screen h={} w={} ratio={} on={}", screen.y, screen.x, screen.y / screen.x, isOn);
    Owner().Get<Camera>()->viewport = Viewport();
}

}  // namespace gridhold
