/*
 * Converts between world points and screen pixels for a camera given by a pose, a share of the
 * screen and a field of view. Camera packs its current state into a Viewpoint, which does the view
 * arithmetic. Live cameras share one list in order of enabling, so disabling the last hands Main
 * back to the one before it.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/application.h"
#include "engine/render/data/space.h"
#include "engine/scene/object.h"

namespace gridhold {
namespace {

constexpr float kReferenceAspect = 9.0f / 16;

std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Box2 Viewpoint::PixelViewport() const {
    const Vec2 screen = Application::ScreenSize();
    const Vec2 corner = glm::round(viewport.min * screen);
    // At least one pixel each way, so the divisions by the size that follow never meet zero.
    return {corner, corner + glm::max(glm::round(viewport.Size() * screen), 1.0f)};
}

Vec2 Viewpoint::HalfView() const {
    const Vec2 size = PixelViewport().Size();
    const float aspect = size.x / size.y;
    // On a 9:20 screen the factor is 0.5625 / 0.45 = 1.25, which cancels out of the width. Screens
    // wider than 9:16 keep the height instead.
    const float height = std::tan(glm::radians(fieldOfView / 2)) * std::max(1.0f, kReferenceAspect / aspect);
    return {height * aspect, height};
}

render::View Viewpoint::View(float nearPlane, float farPlane) const {
    const Vec2 half = HalfView();
    return {glm::mat4_cast(glm::conjugate(rotation)) * render::space::Move(-position),
            glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearPlane, farPlane)};
}

Camera* Camera::Main() { return LiveCameras().empty() ? nullptr : LiveCameras().back(); }

void Camera::OnEnable() { LiveCameras().push_back(this); }

void Camera::OnDisable() { std::erase(LiveCameras(), this); }

Viewpoint Camera::Now() const { return {Owner().Position(), Owner().Rotation(), viewport, fieldOfView}; }

Box2 Camera::PixelViewport() const { return Now().PixelViewport(); }

render::View Camera::View() const { return Now().View(nearPlane, farPlane); }

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    const Box2 pixels = PixelViewport();
    const Vec2 offset = seen.z != 0 ? Vec2(seen) / (Now().HalfView() * seen.z) : Vec2(0);
    return {pixels.Center() + offset * pixels.Size() / 2.0f, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 point, float depth) const {
    const Box2 pixels = PixelViewport();
    const Vec2 offset = (point - pixels.Center()) / pixels.Size() * 2.0f;
    // The offset is scaled at depth 1, so depth counts along the camera's forward, not along the
    // slanting ray.
    return Owner().Position() + Owner().Rotation() * Vec3(offset * Now().HalfView(), 1) * depth;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return {Owner().Position(), Normalized(ScreenToWorldPoint(point, 1) - Owner().Position())};
}

std::optional<Vec3> Camera::ScreenPointToGround(Vec2 point, float height) const {
    const Ray ray = ScreenPointToRay(point);
    const float drop = height - ray.origin.y;
    // The ray must head towards the plane: a drop of -10 with direction.y -0.5 meets it at
    // distance 20. A level ray, or an origin already on the plane, gives nothing.
    if (drop * ray.direction.y <= 0) return std::nullopt;
    return ray.At(drop / ray.direction.y);
}

}  // namespace gridhold
