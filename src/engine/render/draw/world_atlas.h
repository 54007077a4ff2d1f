// The one mipmapped texture that holds every picture drawn in the world: decals, sprites and particles.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/render/gl.h"

namespace gridhold::render {

class WorldAtlas {
public:
    WorldAtlas();

    // Left, top, right and bottom in texture space. The picture is rasterised when first asked for, at the fineness
    // that suits its width in the field, in world units.
    glm::vec4 Find(std::string_view picture, float width = 1);

    // Call between batches: forgets everything when little room is left, and with it Find's earlier answers.
    void MakeRoom();
    // Whether the next MakeRoom will forget.
    bool WillForget() const;

    void Bind() const { texture_.Bind(); }

private:
    struct Shelf {
        std::map<std::string, glm::vec4, std::less<>> places;
        glm::ivec2 next{0};  // x is 0 when a new row is needed.
    };

    gl::Texture texture_;
    std::array<Shelf, 3> shelves_;
    int usedHeight_ = 0;
    int firstBatchHeight_ = -1;  // What the first batch after the last forgetting took.
};

}  // namespace gridhold::render
