// Softens the stairs along the edges of a picture in one pass with no extra samples, which a renderer on the processor
// can afford where it could not afford samples.
#pragma once

#include <span>

#include "engine/render/gl.h"

namespace gridhold::render {

// Pixels from a target's bottom left corner.
struct PixelBox {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
};

class EdgeFilter {
public:
    EdgeFilter();

    // Draws those boxes of `picture` over the same pixels of the bound target, which has the picture's size.
    // A picture whose transparent pixels will be shown over something else finds the edges of its shapes as well.
    void Draw(const gl::Texture& picture, std::span<const PixelBox> boxes, bool seeThrough);

private:
    gl::Program program_;
    gl::Geometry geometry_;
    std::vector<glm::vec2> corners_;
};

}  // namespace gridhold::render
