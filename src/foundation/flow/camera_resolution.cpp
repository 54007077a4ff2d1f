/*
 * Expresses the interface's view area as fractions of the screen and hands it to the camera, but
 * only when the screen's size has changed.
 */
#include "foundation/flow/camera_resolution.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace gridhold {

// The interface's own area, so that the two never differ by a pixel.
Box2 CameraResolution::Viewport() {
    // The floor of 1 keeps the division below defined when a side of the screen is zero.
    const Vec2 screen = glm::max(Application::ScreenSize(), Vec2(1));
    const Box2 view = ui::ViewArea();
    return {view.min / screen, view.max / screen};
}

void CameraResolution::Fit() {
    const Vec2 screen = Application::ScreenSize();
    // The stored size starts at zero, so the first call fits the camera for a real screen size.
    if (screen == Vec2{ScreenSizeX, ScreenSizeY}) return;
    ScreenSizeX = screen.x;
    ScreenSizeY = screen.y;

    isOn = ui::ViewArea().Size().x < screen.x;
    Log::Debug("Screen h={} w={} ratio={} on={}", screen.y, screen.x, screen.y / screen.x, isOn);
    Owner().Get<Camera>()->viewport = Viewport();
}

}  // namespace gridhold
