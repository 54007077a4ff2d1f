// A map of resources/Maps: painted ground, the props that stand on it, and the sky over it (docs/formats.md).
// A place on the ground is (x, z).
#pragma once

#include "engine/render/data/fields.h"
#include "engine/render/data/library.h"

namespace gridhold::render {

// A rectangle with rounded corners.
struct GroundArea {
    glm::vec2 centre{0};
    glm::vec2 halfSize{0};
    float rounding = 0;

    // Negative inside.
    float DistanceTo(glm::vec2 place) const;
};

struct GroundLayer {
    enum class Pattern { Fill, Cobbles, Cracks, Ripples, Tiles, Waves };
    struct Band {
        glm::vec4 color{0};
        float width = 0;
    };

    Pattern pattern = Pattern::Fill;
    GroundArea area;
    float roughness = 0;
    float fringe = 0;
    float cover = 1;
    float grain = 1;
    float depth = 0;
    float seed = 0;
    Gradient colors;
    Band rim;   // Inside the edge; between cobbles, the joints.
    Band bank;  // Outside it.
    Band wall;  // The face of a step that the camera sees: of a hollow, or with a negative width of a rise.
};

struct Map {
    // A picture that lies level.
    struct Paint {
        std::string picture;
        glm::vec3 centre{0};
        glm::vec2 halfSize{0};
        float degrees = 0;
        glm::vec4 color{1};
        bool overProps = false;
        bool adds = false;

        float Width() const { return 2 * std::max(halfSize.x, halfSize.y); }
    };
    struct Prop {
        std::string model;
        glm::mat4 world{1};
        bool small = false;
        glm::vec4 tint{1};
        std::string clip;  // Played only in live scenery.
    };
    // Multiplies by a colour, from nothing at the start of a range to all at its end.
    struct Shade {
        glm::vec4 color{1};
        Range sides;
        Range along;
        bool overProps = false;
    };
    struct Cloud {
        std::string picture;
        float bearing = 0;
        float elevation = 0;
        glm::vec2 size{0};  // In degrees.
    };

    static Map Read(const BookEntry& entry, Problems& problems);

    std::vector<GroundLayer> ground;
    std::vector<Paint> paints;
    std::vector<Prop> props;
    std::vector<Shade> shades;
    glm::vec4 shadowColor{1};

    // Only for a camera that moves.
    GroundArea extent;
    Gradient sky{{glm::vec4(1)}};
    Range skyElevations;
    std::vector<Cloud> clouds;
};

Library<Map>& Maps();

}  // namespace gridhold::render
