/*
 * Rounds numbers, steps vectors and rotations towards a target and converts between Euler angles,
 * directions and quaternions. Lengths near zero and rotations nearly equal are caught before they
 * reach a division.
 */
#include "engine/core/math.h"

#include <limits>

namespace gridhold {
namespace {

constexpr float kShortestDirection = 0.00001f;
constexpr float kSameRotation = 0.999999f;

float PositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Noise just below zero becomes 0 instead of almost 360: -0.00005 gives 0, while -90 gives
    // 270.
    return degrees < -0.0001f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

int RoundHalfEven(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vec3{0};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The second test matters for a negative maxDistance, where equal points would otherwise
    // divide by zero.
    if (distance <= maxDistance || distance == 0) return to;
    return from + (to - from) * (maxDistance / distance);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& right = axes[0];
    const Vec3& forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll turn about the same axis: call all of it yaw.
    if (level < 0.0001f) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    // right.y and up.y are the sine and cosine of roll, both scaled by the cosine of pitch, which
    // cancels in atan2.
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, axes[1].y))};
}

Quat LookRotation(Vec3 forward) {
    forward = Normalized(forward);
    if (forward == Vec3{0}) return kNoRotation;
    Vec3 right = Normalized(glm::cross(kUp, forward));
    // A view straight up or down is parallel to kUp and leaves no cross product, so the x axis
    // stands in.
    if (right == Vec3{0}) right = kRight;
    return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. It is the
    // cosine of half the angle: 0.7071 means 90 degrees, and a maxDegrees of 30 then goes a third
    // of the way.
    const float agreement = std::abs(glm::dot(from, to));
    if (agreement > kSameRotation) return to;
    const float degrees = glm::degrees(2 * std::acos(agreement));
    return degrees <= maxDegrees ? to : glm::normalize(glm::slerp(from, to, maxDegrees / degrees));
}

}  // namespace gridhold
