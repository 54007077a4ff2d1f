/*
 * Adds a breath attack to projectile bosses: two ways to warn of it and one to release it. The
 * warnings and Breathe share BreathScale, so the marked area and the breath itself grow or shrink
 * together.
 */
#include "battle/bosses/breathing_boss.h"

#include "battle/bosses/attacks/breath_attack.h"
#include "battle/bosses/attacks/telegraph.h"
#include "battle/effects/effect_ids.h"
#include "battle/units/monster.h"
#include "foundation/data/ids.h"

namespace gridhold {
namespace {

constexpr float kEpicBreathScale = 0.7f;
constexpr float kTurnProbe = 1.0f / 60;
// The breath may be a frame late in closing, and its point may have moved a little with the head.
constexpr float kLateGathering = 0.05f;

}  // namespace

BreathingBoss::BreathingBoss() { bossEffectIDList = {EffectId::kFireBreath}; }

// A breathSize of 1 becomes 0.7 for an Epic boss and stays 1 for others.
float BreathingBoss::BreathScale() const {
    return breathSize * (mon->monStatData.classNum == MonsterClass::Epic ? kEpicBreathScale : 1);
}

void BreathingBoss::WarnOfBreath(const Object& point, float delay, float yaw) {
    telegraph->MarkLane(point.Position(), Euler(0, yaw, 0) * Owner().Forward(), BreathAttack::kLength * BreathScale(),
                        BreathAttack::kWidth * BreathScale(), delay + BreathAttack::kGatherTime);
}

// Samples the turn sixty times a second and marks the volume at each step, so the cells swept
// between the two rotations are marked too.
void BreathingBoss::WarnOfTurningBreath(const Object& point, float delay, Quat from, Quat to, float turnTime,
                                        Ease ease) {
    for (float time = 0; time <= BreathAttack::kGatherTime + kLateGathering; time += kTurnProbe) {
        // The clamp holds the breath at `to` once turnTime has passed, while gathering may still
        // go on.
        const Quat rotation = glm::normalize(glm::slerp(from, to, Eased(ease, std::min(time / turnTime, 1.0f))));
        telegraph->MarkVolume(BreathAttack::VolumeAt(point.Position(), rotation, BreathScale()),
                              delay + BreathAttack::kGatherTime);
    }
}

Object& BreathingBoss::Breathe(const Object& point, float damageRate) {
    // The effect id names the pool, and the callback adds the BreathAttack that the next line
    // relies on.
    Object& object = TakePooled(std::to_string(bossEffectIDList[0]), [](Object& made) { made.Add<BreathAttack>(); });
    BreathAttack& breath = *object.Get<BreathAttack>();
    breath.SetMonsterLayer(false);
    object.SetPosition(point.Position()).SetRotation(Owner().Rotation()).SetLocalScale(BreathScale()).SetActive(true);
    breath.StartBreathAttack(damageRate, AttackDamage(), Attribute::Fire, burnDoTData);
    return object;
}

}  // namespace gridhold
