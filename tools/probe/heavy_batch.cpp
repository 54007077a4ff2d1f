// Draws more in one go than the software renderer holds in one batch: 300,000 small triangles over a phone's tallest
// screen, then six atlas pages sampled together. check-fences runs it under the fence probe, which tells whether every
// batch was handed over by the game, with its fence kept, or some by the driver itself.
#include <glm/gtc/constants.hpp>

#include <cstdio>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/offscreen_context.h"

namespace gridhold {
namespace {

constexpr glm::ivec2 kScreen{1080, 2400};
constexpr int kDraws = 200;
constexpr int kTrianglesPerDraw = 1500;
constexpr int kPages = 6;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
in vec2 uv;
uniform sampler2D picture;
out vec4 color;
void main() { color = texture(picture, uv) + vec4(uv, 0.0, 1.0); })";

// Triangles a few pixels wide, spread over the screen.
std::vector<glm::vec2> Scatter() {
    std::vector<glm::vec2> corners;
    const glm::vec2 side = glm::vec2(6) / glm::vec2(kScreen) * 2.0F;
    for (int index = 0; index < kDraws * kTrianglesPerDraw; ++index) {
        const glm::vec2 at{static_cast<float>((index * 37) % 997) / 498.5F - 1,
                           static_cast<float>((index * 91) % 991) / 495.5F - 1};
        corners.insert(corners.end(), {at, at + glm::vec2(side.x, 0), at + glm::vec2(0, side.y)});
    }
    return corners;
}

int Run() {
    const OffscreenContext context;
    if (!context.Problem().empty()) {
        std::fprintf(stderr, "heavy-batch: %s\n", context.Problem().c_str());
        return 1;
    }
    gl::KeepFences(true);
    {
        const gl::Program program(kVertexShader, kFragmentShader);
        gl::Geometry triangles(sizeof(glm::vec2), {{.components = 2}});
        triangles.SetVertices(Scatter());
        std::vector<gl::Texture> pages;
        for (int page = 0; page < kPages; ++page) pages.emplace_back(glm::ivec2(2048));
        const gl::RenderTarget screen(kScreen);

        screen.Bind();
        gl::Clear({0, 0, 0, 1});
        program.Use();
        program.Set("picture", 0);
        gl::SetState(true);
        pages[0].Bind();
        for (int draw = 0; draw < kDraws; ++draw) triangles.Draw(draw * kTrianglesPerDraw * 3, kTrianglesPerDraw * 3);
        gl::Submit();
        for (const gl::Texture& page : pages) {
            page.Bind();
            triangles.Draw(0, kTrianglesPerDraw * 3);
        }
        gl::Submit();
        gl::Finish();
    }
    gl::KeepFences(false);
    return 0;
}

}  // namespace
}  // namespace gridhold

int main() { return gridhold::Run(); }
