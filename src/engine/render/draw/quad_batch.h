// Pictures laid in the world and drawn in one go, in the order they were added.
#pragma once

#include <glm/gtc/type_precision.hpp>

#include "engine/render/draw/view.h"
#include "engine/render/draw/world_atlas.h"

namespace gridhold::render {

class QuadBatch {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::u8vec4 color;
    };

    // A colour as vertices hold it. `additive` goes from covering what is behind (0) to lighting it (1).
    static glm::u8vec4 Ink(glm::vec4 color, float additive = 0);

    QuadBatch();

    // The picture fills centre ± right ± up. `place` is its part of the texture.
    void Add(glm::vec4 place, glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::u8vec4 ink);
    // Corners in order around the quad.
    void Add(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    // Draws with the texture that is bound, and empties the batch.
    void Flush(const glm::mat4& viewProjection, gl::Depth depth = gl::Depth::Off);

    // For drawing later, when the pictures that the quads name are still where they were.
    std::vector<Vertex> Take() { return std::exchange(vertices_, {}); }
    void Put(std::vector<Vertex> vertices) { vertices_ = std::move(vertices); }

private:
    static constexpr std::size_t kCorners = 4;

    gl::Program program_;
    gl::Geometry geometry_;
    std::vector<Vertex> vertices_;  // Four to a quad, in order around it.
    std::size_t indexedQuads_ = 0;
};

}  // namespace gridhold::render
