// Space is left-handed: x right, y up, z forward. Angles are degrees; Euler angles apply z, then x, then y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace gridhold {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// An upright rectangle, from its lower left corner to its upper right.
struct Box2 {
    Vec2 min{};
    Vec2 max{};

    static Box2 Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool Empty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Box2 Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Box2 Intersection(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Box2& other) const { return !Intersection(other).Empty(); }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

// Saturates at the limits of int.
int RoundHalfEven(double value);

// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
// Each angle is from 0 to 360.
Vec3 EulerAngles(Quat rotation);
// No rotation for a vector too short to have a direction.
Quat LookRotation(Vec3 forward);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace gridhold
