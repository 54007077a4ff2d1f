// A perspective camera that looks along its object's forward. Plain arithmetic: it needs no renderer.
// Screen points are pixels from the bottom left corner, as touches are. To shake it, move its object.
#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw/view.h"
#include "engine/scene/component.h"

namespace gridhold {

// A camera's view as plain data, for working with it before the camera exists.
struct Viewpoint {
    static constexpr float kUsualFieldOfView = 46;

    Vec3 position{0};
    Quat rotation = kNoRotation;
    Box2 viewport{{0, 0}, {1, 1}};
    float fieldOfView = kUsualFieldOfView;

    Box2 PixelViewport() const;
    // Half the view's width and height at depth 1.
    Vec2 HalfView() const;
    render::View View(float nearPlane = 1, float farPlane = 100) const;
};

class Camera : public Component {
public:
    // The one that draws: of the live cameras, the last to be enabled. Null when there is none.
    static Camera* Main();

    // Vertical, on a 9:16 screen. A taller screen keeps the view's width and shows more above and below.
    float fieldOfView = Viewpoint::kUsualFieldOfView;
    float nearPlane = 1;
    float farPlane = 100;
    Box2 viewport{{0, 0}, {1, 1}};  // In shares of the screen; the rest is black.
    Color background = kInkColor;

    Box2 PixelViewport() const;
    render::View View() const;

    // z is the depth in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec2 point, float depth) const;
    Ray ScreenPointToRay(Vec2 point) const;
    // Where the ray through a screen point meets a level plane; nothing if it never does.
    std::optional<Vec3> ScreenPointToGround(Vec2 point, float height = 0) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Viewpoint Now() const;
};

}  // namespace gridhold
