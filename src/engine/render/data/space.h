// Small geometry helpers of the renderer. Angles are degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <limits>

#include "engine/core/math.h"

namespace gridhold::render::space {

inline constexpr int kX = 0;
inline constexpr int kY = 1;
inline constexpr int kZ = 2;

inline glm::mat4 Move(glm::vec3 offset) { return glm::translate(glm::mat4(1), offset); }

inline glm::mat4 Scale(glm::vec3 factors) { return glm::scale(glm::mat4(1), factors); }

inline glm::mat4 Turn(int axis, float degrees) {
    glm::vec3 direction(0);
    direction[axis] = 1;
    return glm::rotate(glm::mat4(1), glm::radians(degrees), direction);
}

// About z, then x, then y.
inline glm::mat4 Turn(glm::vec3 euler) { return Turn(kY, euler.y) * Turn(kX, euler.x) * Turn(kZ, euler.z); }

inline glm::vec3 Apply(const glm::mat4& matrix, glm::vec3 point) { return matrix * glm::vec4(point, 1); }

// The unit vector, or the fallback where there is no direction.
inline glm::vec3 Direction(glm::vec3 vector, glm::vec3 fallback = {0, 1, 0}) {
    const float length = glm::length(vector);
    return length > 1e-9f ? vector / length : fallback;
}

// `index` of `count` as a share of 1.
inline float Share(auto index, auto count) { return static_cast<float>(index) / static_cast<float>(count); }

struct Box {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};

    void Include(glm::vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    bool Empty() const { return low.x > high.x; }
    glm::vec3 Size() const { return Empty() ? glm::vec3(0) : high - low; }
    glm::vec3 Centre() const { return Empty() ? glm::vec3(0) : (low + high) / 2.0f; }
};

}  // namespace gridhold::render::space
