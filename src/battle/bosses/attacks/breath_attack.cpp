/*
 * Opens a box ahead of its object, collects the targets that touch it, deals them one direct hit
 * and then hands those who can still be attacked to a burn. The collider made in OnAttach is open
 * only while the targets gather. The list that the contacts fill is read by the first hit,
 * trimmed, and then passed on to the burn, and the object goes when the burn is over.
 */
#include "battle/bosses/attacks/breath_attack.h"

#include <ranges>

#include "battle/effects/effect_ids.h"
#include "battle/units/monster_attack_handler.h"
#include "engine/physics/collider.h"
#include "foundation/services/sound_manager.h"
#include "puzzle/layers.h"

namespace gridhold {
namespace {

const Vec3 kSize{BreathAttack::kWidth, BreathAttack::kHeight, BreathAttack::kLength};
const Vec3 kCenter{0, 0, BreathAttack::kLength / 2};  // ahead of its object

}  // namespace

Volume BreathAttack::VolumeAt(Vec3 origin, Quat rotation, float scale) {
    // Halving turns full sizes into half extents: at scale 2 the box reaches 2.4 to each side and
    // its centre lies 10 ahead.
    return Volume::Box(origin + rotation * (kCenter * scale), kSize * (scale / 2), rotation);
}

void BreathAttack::OnAttach() {
    breathCollider = &Owner().Add<BoxCollider>(kSize, kCenter);
    breathCollider->SetEnabled(false);
}

void BreathAttack::SetMonsterLayer(bool isFriend) {
    Owner().layer = isFriend ? Layer::kFriendlyBreath : Layer::kEnemyBreath;
}

void BreathAttack::StartBreathAttack(float damageRate, float damage, int att, const DamageOverTimeData& dotData) {
    damagedTargetList.clear();
    breathDamageRate = damageRate;
    StartRoutine(BreathCoro(damage, att, dotData));
}

// Takes dotData by value, because the reference given to StartBreathAttack may be dead once the
// wait is over.
Routine BreathAttack::BreathCoro(float damage, int att, DamageOverTimeData dotData) {
    breathCollider->SetEnabled(true);
    PlaySound(ShotSound(att));
    co_await WaitForSeconds(kGatherTime);
    breathCollider->SetEnabled(false);
    FirstBreathAttack(damage, att);

    Routine burn = AttributeAttack::DoTDamageAttack(
        dotData.totalTime, dotData.intervalTime, damage * dotData.damageRate, att, EffectId::kBurn, damagedTargetList);
    co_await burn;
    Owner().Destroy();
}

void BreathAttack::OnContactEnter(Collider& other) {
    const Handle<IDamage> target = TargetOf(other);
    // A target that has several colliders, or that comes in twice, is still listed once.
    if (target && std::ranges::count(damagedTargetList, target) == 0) damagedTargetList.push_back(target);
}

void BreathAttack::FirstBreathAttack(float damage, int att) {
    if (!damagedTargetList.empty()) PlaySound(HitSound(att));
    for (const Handle<IDamage>& target : damagedTargetList | std::views::reverse) {
        if (target) target->OnDamaged(breathDamageRate * damage, att, false);
    }
    // Drops whoever the first hit finished, so that the burn puts no effect on them.
    std::erase_if(damagedTargetList, [](const auto& target) { return !target || !target->CanAttackTarget(); });
}

}  // namespace gridhold
