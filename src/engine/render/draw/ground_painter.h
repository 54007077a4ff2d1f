// Paints a map's ground, on the plane y = 0, into the bound target. Too slow for every frame: its work is baked.
#pragma once

#include "engine/render/gl.h"
#include "engine/render/map/map.h"

namespace gridhold::render {

class GroundPainter {
public:
    GroundPainter();

    void PaintLayer(const GroundLayer& layer, const glm::mat4& viewProjection);
    // Darkens where the mask, drawn from the same view, is white.
    void PaintShadows(const gl::Texture& mask, glm::vec4 color, const glm::mat4& viewProjection);
    void PaintShade(const Map::Shade& shade, const glm::mat4& viewProjection);

private:
    void Cover(const gl::Program& program, glm::vec2 centre, glm::vec2 halfSize, const glm::mat4& viewProjection);

    const gl::Program& LayerProgram(GroundLayer::Pattern pattern);

    gl::Geometry square_;
    std::map<GroundLayer::Pattern, gl::Program> layers_;
    gl::Program shadows_;
    gl::Program shade_;
};

}  // namespace gridhold::render
