// One line of a model's part list, read and checked (docs/formats.md).
#pragma once

#include "engine/render/data/fields.h"

namespace gridhold::render {

enum class PartKind { Ball, Box, Lathe, Tube, Plate, Decal, Sheet };

struct Part {
    PartKind kind = PartKind::Ball;
    std::string name;
    int parent = -1;  // An earlier part, or the model itself.

    // Where it sits in its parent.
    glm::vec3 position{0};
    glm::vec3 rotation{0};
    glm::vec3 size{1};
    bool seated = false;  // On the parent's surface, at the yaw and pitch of `seat`.
    glm::vec2 seat{0};
    bool mirrored = false;
    struct Ring {
        int count = 1;
        int axis = 1;
        float start = 0;
        float step = 0;
    } ring;
    glm::ivec2 gridCount{1};  // Copies along x and z.
    glm::vec2 gridStep{0};
    int swingAxis = 0;
    float swingAngle = 0;

    // Its form. A count of 0 follows the level of detail.
    std::vector<glm::vec4> points;  // For a plate, z = 1 marks a curve's control point.
    std::optional<glm::vec2> centre;
    int segments = 0;
    int rows = 0;
    int subdivisions = 0;
    float taper = 0;
    float squareness = 0;
    float cornerRadius = 0;
    float bevel = 0;
    float waves = 0;
    float thickness = 0;
    float bend = 0;

    // Its surface.
    glm::vec3 firstColor{1};
    glm::vec3 lastColor{1};
    std::string picture;
    glm::vec2 crop{1};  // The share of the picture that is used, from its top left corner.
    float gloss = 0;
    float unlit = 0;
    int bandRows = 0;
    bool faceted = false;
    bool outlined = true;
};

// Lines that cannot make a part are left out.
std::vector<Part> ReadParts(const BookEntry& entry, Problems& problems);

}  // namespace gridhold::render
