// Placements on a plane whose y points up.
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace gridhold {

// Where a local frame lies: its origin and its two axes.
struct Placement {
    Vec2 origin{};
    Vec2 x{1, 0};
    Vec2 y{0, 1};

    // Positive degrees turn anticlockwise.
    static Placement At(Vec2 origin, Vec2 scale = {1, 1}, float degrees = 0) {
        const Vec2 along(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        return {origin, along * scale.x, Vec2(-along.y, along.x) * scale.y};
    }

    Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
    // The upright box that holds all of `box`.
    Box2 Apply(const Box2& box) const {
        return Box2::Around(Apply(box.Center()), glm::abs(x * box.Size().x) + glm::abs(y * box.Size().y));
    }
    // A frame scaled to nothing has no inverse; every point then comes back as its origin.
    Vec2 Unapply(Vec2 point) const {
        const Vec2 offset = point - origin;
        if (IsFlat()) return {};
        return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / Area();
    }
    bool IsFlat() const { return std::abs(Area()) < 1e-8f; }
    float Area() const { return x.x * y.y - x.y * y.x; }

    Placement operator*(const Placement& inner) const {
        return {Apply(inner.origin), x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y};
    }
};

}  // namespace gridhold
