/*
 * Flies a line's shot to the boss and turns the contact into damage or a mission step.
 * SetMatchBossAttack must come first, as it sets the target and creates the body that OnStep
 * steers.
 */
#include "puzzle/lines/boss_attack.h"

#include "battle/bosses/boss_enemy.h"
#include "battle/bosses/boss_mission_manager.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "puzzle/homing.h"
#include "puzzle/layers.h"
#include "puzzle/lines/line_shot_looks.h"

namespace gridhold {

namespace {
constexpr float kClimbSeconds = 0.2f;
constexpr float kBossShotRadius = 0.5f;
constexpr float kLookScale = 1.7f;
// A boss that hides has no collider to hit; its shots circle for this long at most.
constexpr float kLongestFlight = 8;
}  // namespace

void BossAttack::SetMatchBossAttack(int att, float shotDamage, BossEnemy& boss, LineDirection direction) {
    curAtt = att;
    damage = shotDamage;
    target = boss;
    dirType = direction;
    // Read once, at the launch: a shot fired at a boss in a mission does no damage if the boss is
    // idle again when it lands.
    isAttack = boss.bossState == BossEnemy::BossState::Idle;
    MoveMissile();
}

void BossAttack::MoveMissile() {
    Object& root = Owner();
    root.layer = Layer::kShotAtBoss;
    root.Add<SphereCollider>(kBossShotRadius);
    rigid = &root.Add<Body>();
    LaunchUpward(*rigid, ballVelocity);
    Object& look = root.AddChild("Look").SetLocalScale(kLookScale);
    PlayLineShot(look.Add<ParticleEffect>("", ParticleEffect::Start::WhenPlayed), curAtt);
}

void BossAttack::OnStep() {
    time += Time::kStep;
    if (!target || !target->Owner().IsActive() || time > kLongestFlight) return Owner().Destroy();
    // At a speed of 20 the shot rises about 4 units before it starts to turn.
    if (time > kClimbSeconds) SteerToward(*rigid, target->DamagedTrf().Position(), ballVelocity, turn);
}

void BossAttack::OnContactEnter(Collider& other) {
    if (!target || !other.HasTag(Tag::kBossEnemy)) return;
    if (isAttack && !target->IsDie()) {
        target->OnDamaged(damage, curAtt, false);
    } else if (target->bossState == BossEnemy::BossState::Mission) {
        TakeMissionStep();
    }
    PlayLineHit(Owner().Position(), curAtt);
    Owner().SetActive(false);
    Owner().Destroy();
}

void BossAttack::TakeMissionStep() const {
    using Type = BossMissionManager::BossMissionType;
    // A shield mission receives the damage as a whole number, a match mission the line's
    // direction, 0 for a row and 1 for a column. Other missions ignore the shot.
    const BossMissionManager& mission = *target->bossMissionMgr;
    if (mission.bossMissionType == Type::Shield) mission.matchEvent.Emit(static_cast<int>(damage));
    if (mission.bossMissionType == Type::Match) target->AttackMatchMission(static_cast<int>(dirType));
}

}  // namespace gridhold
