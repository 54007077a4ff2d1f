/*
 * Tests volumes for overlap and finds where a ray enters them. Overlaps tries the cheap
 * world-aligned bounds first and goes on to the exact test for the two kinds of shape only if
 * those overlap. Spheres and rays are tested against a box in the box's own frame, where its sides
 * are plain ranges.
 */
#include "engine/physics/shapes.h"

#include <limits>

namespace gridhold {
namespace {

constexpr float kParallel = 1e-6f;

// A vector times the matrix is its dot product with each axis, so this is half the box's extent
// along the direction, scaled by the direction's length.
float Reach(const Volume& box, Vec3 direction) { return glm::dot(box.halfSize, glm::abs(direction * box.axes)); }

// Two boxes are apart exactly when one of fifteen directions separates them.
bool BoxesOverlap(const Volume& a, const Volume& b) {
    const auto separates = [&](Vec3 direction) {
        // Parallel edges have a cross product near zero, which would seem to separate everything,
        // as 0 >= 0 holds.
        return glm::dot(direction, direction) > kParallel &&
               std::abs(glm::dot(b.center - a.center, direction)) >= Reach(a, direction) + Reach(b, direction);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

bool SphereOverlaps(const Volume& sphere, const Volume& other) {
    const Vec3 offset = (sphere.center - other.center) * other.axes;
    // Taking away the nearest point of the box leaves the gap: an offset of 3 against a half size
    // of 2 leaves 1, and inside it is 0.
    const Vec3 gap = other.isSphere ? offset : offset - glm::clamp(offset, -other.halfSize, other.halfSize);
    const float reach = sphere.halfSize.x + (other.isSphere ? other.halfSize.x : 0);
    return glm::dot(gap, gap) < reach * reach;
}

std::optional<float> EnterSphere(const Volume& sphere, const Ray& ray) {
    const Vec3 toCenter = sphere.center - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    // By Pythagoras, the square of half the chord; the ray's direction must have length 1.
    const float depthSquared = sphere.halfSize.x * sphere.halfSize.x - (glm::dot(toCenter, toCenter) - along * along);
    if (depthSquared < 0) return std::nullopt;
    return along - std::sqrt(depthSquared);
}

std::optional<float> EnterBox(const Volume& box, const Ray& ray) {
    const Vec3 origin = (ray.origin - box.center) * box.axes;
    const Vec3 direction = ray.direction * box.axes;
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < kParallel) {
            if (std::abs(origin[axis]) > box.halfSize[axis]) return std::nullopt;
            continue;
        }
        // The ray is between this pair of faces from middle - half to middle + half: starting at
        // -5 with direction 1 and half size 1, from 4 to 6.
        const float middle = -origin[axis] / direction[axis];
        const float half = box.halfSize[axis] / std::abs(direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    if (enter > leave) return std::nullopt;
    return enter;
}

}  // namespace

Volume Volume::Sphere(Vec3 center, float radius) {
    return {.bounds = {center - radius, center + radius}, .center = center, .halfSize = Vec3{radius}, .isSphere = true};
}

Volume Volume::Box(Vec3 center, Vec3 halfSize, Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const glm::mat3 spread{glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])};
    const Vec3 reach = spread * halfSize;
    // The entries sum to 3 when each axis lies along a world axis, quarter turns included; other
    // turns sum to more.
    const bool upright = glm::dot(spread * Vec3{1}, Vec3{1}) < 3.0001f;
    return {{center - reach, center + reach}, center, halfSize, axes, false, upright};
}

bool Volume::Overlaps(const Volume& other) const {
    if (!bounds.Overlaps(other.bounds)) return false;
    if (fillsBounds && other.fillsBounds) return true;
    if (isSphere) return SphereOverlaps(*this, other);
    return other.isSphere ? SphereOverlaps(other, *this) : BoxesOverlap(*this, other);
}

std::optional<float> Volume::Intersect(const Ray& ray) const {
    const std::optional<float> distance = isSphere ? EnterSphere(*this, ray) : EnterBox(*this, ray);
    return distance && *distance >= 0 ? distance : std::nullopt;
}

}  // namespace gridhold
