/*
 * Holds handles to the effects clinging to a unit, and returns them one by one or all together. A
 * handle may have become null by itself, so null entries are skipped or swept out.
 */
#include "battle/units/buff_handler.h"

#include "battle/effects/effect_manager.h"

namespace gridhold {

void BuffHandler::AddBuffEffect(EffectPool& effect) {
    effect.Owner().SetLocalPosition(Vec3{0});
    buffEffectPool.push_back(ForThisLife(effect));
}

void BuffHandler::RemoveBuffEffect(EffectPool& effect) {
    // An effect not found here is left alone.
    const auto kept = std::ranges::find(buffEffectPool, &effect, &Handle<EffectPool>::Get);
    if (kept != buffEffectPool.end()) effect.ReturnEffect();
    std::erase(buffEffectPool, nullptr);
}

void BuffHandler::ResetBuffEffect() {
    for (const Handle<EffectPool>& effect : buffEffectPool) {
        if (effect) effect->ReturnEffect();
    }
    buffEffectPool.clear();
}

}  // namespace gridhold
