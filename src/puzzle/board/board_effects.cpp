/*
 * Plays an effect on the first player that is idle, and adds a player when all are busy, so their
 * number grows to the most ever needed at once.
 */
#include "puzzle/board/board_effects.h"

#include <fmt/format.h>

#include "engine/particles/particle_effect.h"

namespace gridhold {

void BoardEffects::Play(std::string_view effect, int att, Vec3 position, Quat rotation) {
    ParticleEffect& player = Instance()->Idle();
    player.Owner().SetPosition(position).SetRotation(rotation);
    // The chip effect for attribute 3 becomes "block_chip_3".
    player.effect = fmt::format("{}_{}", effect, att);
    player.Play();
}

ParticleEffect& BoardEffects::Idle() {
    const auto idle = std::ranges::find_if_not(players_, &ParticleEffect::IsPlaying);
    if (idle != players_.end()) return **idle;
    return *players_.emplace_back(
        &Owner().AddChild("Effect").Add<ParticleEffect>("", ParticleEffect::Start::WhenPlayed));
}

}  // namespace gridhold
