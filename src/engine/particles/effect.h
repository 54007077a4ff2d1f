// An effect of resources/Effects: layers of particles, ribbons and beams (docs/formats.md).
#pragma once

#include "engine/render/data/fields.h"
#include "engine/render/data/library.h"

namespace gridhold::render {

struct EffectLayer {
    enum class Kind { Sprite, Burst, Stream, Ribbon, Beam };

    Kind kind = Kind::Sprite;
    std::string picture;  // A model's name when `solid`.

    // When particles are born.
    float delay = 0;
    Range life;
    int count = 1;
    float rate = 0;
    float duration = 0;    // Of a stream; 0 runs until the effect is stopped.
    bool repeats = false;  // A sprite that lives its life over and over.

    // Where they go, in the effect's own space.
    glm::vec3 position{0};
    glm::vec3 box{0};
    glm::vec3 direction{0, 1, 0};
    glm::vec3 end{0};  // Of a beam.
    Range radius;
    Range speed;
    float spread = 0;
    float rise = 0;
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    bool ring = false;
    bool local = false;

    // How they look over their life, or along a ribbon from head to tail.
    Curve size;
    Curve alpha;
    Curve stretch;
    Gradient color;
    Range scale;
    Range turn;
    Range spin;
    float additive = 0;
    bool aligned = false;
    bool flat = false;
    bool onGround = false;
    bool solid = false;
};

struct Effect {
    static Effect Read(const BookEntry& entry, Problems& problems);

    std::vector<EffectLayer> layers;
    float length = 0;          // Seconds until it is over by itself; infinite when it runs until stopped.
    float lingering = 0;       // Seconds that it can still be seen after a stop.
    bool leavesTrail = false;  // Whether it needs to know where it has been.
};

Library<Effect>& Effects();

}  // namespace gridhold::render
