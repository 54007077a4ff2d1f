#include "engine/render/draw/edge_filter.h"

namespace gridhold::render {
namespace {

constexpr const char* kFilterVertex = R"(
layout(location = 0) in vec2 corner;
void main() { gl_Position = vec4(corner, 0, 1); })";

// A renderer on the processor runs both sides of every branch, so the filter is kept short: where the brightness
// around a pixel jumps, the pixel takes half its colour from its two neighbours along the edge. That softens the
// stairs of slanting edges and leaves straight ones as they are.
constexpr const char* kFilterFragment = R"(
uniform sampler2D picture;
uniform float groundLuma;
out vec4 result;

const float kLeastContrast = .05;
const float kContrastShare = .125;

float Luma(vec4 color) { return dot(color.rgb, vec3(.299, .587, .114)) + (1. - color.a) * groundLuma; }

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 middle = texelFetch(picture, at, 0);
    vec4 north = texelFetch(picture, at + ivec2(0, 1), 0);
    vec4 south = texelFetch(picture, at + ivec2(0, -1), 0);
    vec4 east = texelFetch(picture, at + ivec2(1, 0), 0);
    vec4 west = texelFetch(picture, at + ivec2(-1, 0), 0);
    float m = Luma(middle);
    float n = Luma(north);
    float s = Luma(south);
    float e = Luma(east);
    float w = Luma(west);
    float low = min(m, min(min(n, s), min(e, w)));
    float high = max(m, max(max(n, s), max(e, w)));
    bool level = abs(n + s - 2. * m) >= abs(e + w - 2. * m);
    vec4 blended = .5 * middle + .25 * (level ? east + west : north + south);
    result = high - low < max(kLeastContrast, high * kContrastShare) ? middle : blended;
})";

// The luma of what shows through a transparent pixel. Any will do that differs from the ink of outlines.
constexpr float kSeenThroughLuma = 0.6f;

}  // namespace

EdgeFilter::EdgeFilter() : program_(kFilterVertex, kFilterFragment), geometry_(sizeof(glm::vec2), {{2, 0}}) {}

void EdgeFilter::Draw(const gl::Texture& picture, std::span<const PixelBox> boxes, bool seeThrough) {
    if (boxes.empty()) return;
    const glm::vec2 size(picture.Size());
    corners_.clear();
    for (const PixelBox& box : boxes) {
        const glm::vec2 low = glm::vec2(box.corner) / size * 2.0f - 1.0f;
        const glm::vec2 high = glm::vec2(box.corner + box.size) / size * 2.0f - 1.0f;
        corners_.insert(corners_.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
    }
    gl::SetState(false);
    program_.Use();
    program_.Set("groundLuma", seeThrough ? kSeenThroughLuma : 0.0f);
    picture.Bind();
    geometry_.SetVertices(corners_, GL_STREAM_DRAW);
    geometry_.Draw(0, static_cast<int>(corners_.size()));
}

}  // namespace gridhold::render
