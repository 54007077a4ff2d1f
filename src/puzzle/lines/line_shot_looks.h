// How the two kinds of shot that a line fires look and sound.
#pragma once

#include "battle/effects/effect_ids.h"
#include "battle/effects/effect_manager.h"
#include "engine/particles/particle_effect.h"
#include "foundation/data/content.h"
#include "foundation/services/sound_manager.h"

namespace gridhold {

inline void PlayLineShot(ParticleEffect& flight, int att) {
    flight.effect = Content().defenceEffectConfig.GetEffect(EffectId::LineShot(att));
    flight.Play();
}

inline void PlayLineHit(Vec3 position, int att) {
    constexpr float kSeconds = 1;
    EffectManager::Instance()->PlayDefenceEffect(position, EffectId::Hit(att), kSeconds);
    PlaySound(HitSound(att));
}

}  // namespace gridhold
