/*
 * Gathers quads as loose corners in memory and draws them with one indexed call. Callers bind the
 * texture before Flush, which uploads the corners anew each time but keeps the index buffer from
 * one batch to the next. Colours are already multiplied by their alpha when they reach the shader.
 */
#include "engine/render/draw/quad_batch.h"

#include "engine/render/model/mesh.h"

namespace gridhold::render {
namespace {

constexpr const char* kQuadVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 ink;
void main() {
    uv = place;
    ink = color;
    gl_Position = viewProjection * vec4(position, 1);
})";

// The bias of -.5 samples half a mip level finer than the default choice, for a crisper picture.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 ink;
out vec4 result;
void main() { result = texture(picture, uv, -.5) * ink; })";

}  // namespace

// Only alpha falls as `additive` rises: half-opaque white is (.5, .5, .5, .5) at 0 and (.5, .5,
// .5, 0) at 1.
glm::u8vec4 QuadBatch::Ink(glm::vec4 color, float additive) {
    return ToBytes({glm::vec3(color) * color.a, color.a * (1 - additive)});
}

QuadBatch::QuadBatch()
    : program_(kQuadVertexShader, kFragmentShader),
      geometry_(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                 {2, offsetof(Vertex, uv)},
                                 {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}}) {}

void QuadBatch::Add(glm::vec4 place, glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::u8vec4 ink) {
    Add({centre - right + up, {place.x, place.y}, ink}, {centre + right + up, {place.z, place.y}, ink},
        {centre + right - up, {place.z, place.w}, ink}, {centre - right - up, {place.x, place.w}, ink});
}

void QuadBatch::Add(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    vertices_.insert(vertices_.end(), {a, b, c, d});
}

void QuadBatch::Flush(const glm::mat4& viewProjection, gl::Depth depth) {
    // An empty batch returns before it touches any GL state.
    if (vertices_.empty()) return;
    // Shared corners are shaded once: a renderer on the processor shades every vertex that it is given.
    const std::size_t quads = vertices_.size() / kCorners;
    if (quads > indexedQuads_) {
        // The index pattern is the same for every batch, so it is rebuilt only to grow, and at
        // least doubles: with 10 quads indexed, an 11th makes room for 20.
        indexedQuads_ = std::max(quads, 2 * indexedQuads_);
        std::vector<std::uint32_t> indices;
        indices.reserve(indexedQuads_ * 6);
        for (std::uint32_t first = 0; first < indexedQuads_ * kCorners; first += kCorners) {
            // Two triangles share the diagonal from the first corner to the third: the second quad
            // gives 4, 5, 6 and 4, 6, 7. Corners out of order around the quad would fold it.
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        geometry_.SetIndices(indices);
    }
    gl::SetState(true, depth);
    program_.Use();
    program_.Set("viewProjection", viewProjection);
    geometry_.SetVertices(vertices_, GL_STREAM_DRAW);
    geometry_.DrawIndexed(0, static_cast<int>(quads * 6));
    vertices_.clear();
}

}  // namespace gridhold::render
