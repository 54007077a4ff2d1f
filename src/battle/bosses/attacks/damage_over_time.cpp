/*
 * Repeats a hit on a list of targets, counting time in ticks of a tenth of a second. The attribute
 * version first puts an effect on each target, then awaits the pattern version over its own copy
 * of the list.
 */
#include "battle/bosses/attacks/damage_over_time.h"

#include <deque>

#include "battle/effects/effect_manager.h"
#include "battle/units/buff_handler.h"
#include "puzzle/hit.h"

namespace gridhold {
namespace {

constexpr float kTick = 0.1f;

// An effect on a target, which comes off however the routine that put it there ends.
class WornEffect {
public:
    WornEffect(const IDamage& target, int effectID) {
        BuffHandler* holder = target.DamagedTrf().GetInParents<BuffHandler>();
        // Without a holder above the target both handles stay empty, and the destructor has
        // nothing to take off.
        if (!holder) return;
        EffectPool& effect = EffectManager::Instance()->GetDefenceEffect(effectID);
        effect.Owner().SetParent(target.DamagedTrf());
        holder->AddBuffEffect(effect);
        effect.PlayEffect();
        holder_ = ForThisLife(*holder);
        effect_ = ForThisLife(effect);
    }
    WornEffect(const WornEffect&) = delete;
    WornEffect& operator=(const WornEffect&) = delete;
    ~WornEffect() {
        if (holder_ && effect_ && EffectManager::Instance()) holder_->RemoveBuffEffect(*effect_);
    }

private:
    Handle<BuffHandler> holder_;
    Handle<EffectPool> effect_;
};

}  // namespace

Routine AttackPattern::DoTDamageAttack(float totalTime, float attackTime, float damage, int att,
                                       TargetList* targetList) {
    float sinceHit = 0;
    for (float time = 0; time < totalTime; time += kTick) {
        co_await WaitForSeconds(kTick);
        sinceHit += kTick;
        if (sinceHit < attackTime) continue;
        // Carries the remainder over, so late hits do not add up: an interval of 0.24 hits at 0.3,
        // 0.5, 0.8 and 1.0 seconds.
        sinceHit -= attackTime;
        std::erase_if(*targetList, [](const auto& target) { return !target || !target->CanAttackTarget(); });
        // Walks a copy, so the loop holds even if a hit leads to a change in the caller's list.
        for (const Handle<IDamage>& target : TargetList(*targetList)) {
            if (target) target->OnDamaged(damage, att, false);
        }
    }
}

Routine AttributeAttack::DoTDamageAttack(float totalTime, float attackTime, float damage, int att, int effectID,
                                         TargetList targetList) {
    // A WornEffect can be neither copied nor moved, and a deque grows without relocating its
    // elements, as a vector would.
    std::deque<WornEffect> effects;
    for (const Handle<IDamage>& target : targetList) {
        if (target) effects.emplace_back(*target, effectID);
    }
    Routine hits = AttackPattern::DoTDamageAttack(totalTime, attackTime, damage, att, &targetList);
    co_await hits;
}

}  // namespace gridhold
