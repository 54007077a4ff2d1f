// Plays the board's own short effects, on objects that it reuses once they have run their course.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace gridhold {

class ParticleEffect;

class BoardEffects : public Single<BoardEffects> {
public:
    // Each comes in the colours of every attribute.
    static constexpr std::string_view kLanding = "block_landing";
    static constexpr std::string_view kChip = "block_chip";
    static constexpr std::string_view kCrumble = "block_crumble";
    static constexpr std::string_view kShatter = "block_shatter";
    static constexpr std::string_view kBeam = "line_beam";  // along x

    static void Play(std::string_view effect, int att, Vec3 position, Quat rotation = kNoRotation);

private:
    ParticleEffect& Idle();

    std::vector<ParticleEffect*> players_;
};

}  // namespace gridhold
