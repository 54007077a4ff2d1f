// A point of view to draw from.
#pragma once

#include <glm/glm.hpp>

namespace gridhold::render {

// Pairs a world-to-eye matrix with a projection. The axes are the rows of the view matrix, so they
// have unit length only while it holds no scale.
struct View {
    glm::mat4 view{1};
    glm::mat4 projection{1};

    glm::mat4 ViewProjection() const { return projection * view; }
    glm::vec3 Right() const { return {view[0].x, view[1].x, view[2].x}; }
    glm::vec3 Up() const { return {view[0].y, view[1].y, view[2].y}; }
    glm::vec3 Forward() const { return {view[0].z, view[1].z, view[2].z}; }

    bool operator==(const View&) const = default;
};

}  // namespace gridhold::render
