// The geometry of overlaps, in world space.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace gridhold {

struct Bounds {
    Vec3 min;
    Vec3 max;

    bool Overlaps(const Bounds& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.z < other.max.z && other.min.z < max.z &&
               min.y < other.max.y && other.min.y < max.y;
    }
};

// A sphere or a turned box.
struct Volume {
    static Volume Sphere(Vec3 center, float radius);
    static Volume Box(Vec3 center, Vec3 halfSize, Quat rotation = kNoRotation);

    bool Overlaps(const Volume& other) const;
    // How far along the ray it enters; nothing when it misses or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

    Bounds bounds;
    Vec3 center;
    Vec3 halfSize;
    glm::mat3 axes{1};
    bool isSphere = false;
    bool fillsBounds = false;
};

}  // namespace gridhold
