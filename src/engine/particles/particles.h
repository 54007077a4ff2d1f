// The particles of one layer of an effect at one moment: a pure function of its playback and its place.
#pragma once

#include "engine/particles/effect.h"
#include "engine/particles/playback.h"

namespace gridhold::render {

// In world space. For a ribbon or a beam, the points of its middle line in order, `size.y` being the width there.
struct Particle {
    glm::vec3 position;
    glm::vec3 heading;  // Where it is going; only for an aligned layer.
    glm::vec2 size;
    float degrees;
    glm::vec4 color;  // Not premultiplied.
};

void SampleLayer(const Effect& effect, std::size_t layer, const Playback& playback, const glm::mat4& world,
                 std::vector<Particle>& particles);

}  // namespace gridhold::render
