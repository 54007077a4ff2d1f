/*
 * Gives projectile bosses their common attacks and the wind-up that goes before them. Loading
 * comes first: it fills the optional patterns and creates the charge effects that later calls use
 * without a null test. The walk-in then hands over to the pattern routine, and a normal attack is
 * queued for each pattern that was found. Derived bosses pass their own attacks through the same
 * ChargeCoro.
 */
#include "battle/bosses/projectile_boss.h"

#include "battle/effects/effect_ids.h"
#include "battle/units/monster.h"
#include "battle/units/monster_animation.h"
#include "engine/core/random.h"
#include "engine/particles/particle_effect.h"

namespace gridhold {
namespace {

constexpr int kWidestTurn = 30;
constexpr float kSurgeScale = 2.2f;

ParticleEffect* AddCharge(Object& place, int att) {
    return &place.Add<ParticleEffect>(AttributeEffect("boss_charge", att), ParticleEffect::Start::WhenPlayed);
}

}  // namespace

void ProjectileBoss::LoadPatternData() {
    BossEnemy::LoadPatternData();
    firstNormalPattern = LoadProjectilePattern(baseBossPatternData.fPatternID);
    secondNormalPattern = LoadProjectilePattern(baseBossPatternData.sPatternID);
    charge_ = AddCharge(Owner().AddChild("Charge"), OwnAttribute());
    surge_ = AddCharge(mon->damagedPos->AddChild("Surge").SetLocalScale(kSurgeScale), OwnAttribute());
}

// A missing entry gives an empty result, which callers test before they queue an attack.
std::optional<ProjectilePattern> ProjectileBoss::LoadPowerProjectile(int entry) {
    const BaseBossPowerPatternData* power = PowerEntry(entry);
    return power ? LoadProjectilePattern(power->id) : std::nullopt;
}

void ProjectileBoss::StartMoveBoss() {
    BossEnemy::StartMoveBoss();
    MoveBossEnemy(-walkInDistance, kWalkInTime, BossPatternCoro());
}

void ProjectileBoss::SetBossNormalPattern() {
    if (firstNormalPattern) AddNormalPatternList(ChargeCoro(mon->attackPos, [this] { BossTargetingAttack(); }));
    if (secondNormalPattern) AddNormalPatternList(ChargeCoro(attackPos, [this] { BossNonTargetingAttack(); }));
}

void ProjectileBoss::BossTargetingAttack() { BossTargetProjectilePattern(*firstNormalPattern); }

void ProjectileBoss::BossNonTargetingAttack() { BossNonTargetProjectilePattern(*secondNormalPattern); }

void ProjectileBoss::FailBossMissionPattern() {
    if (firstNormalPattern) ProjectileAttackToUser(*firstNormalPattern);
}

void ProjectileBoss::WindUpPowerTurn() { surge_->Play(); }

Routine ProjectileBoss::ChargeCoro(const Object* point, AttackEvent attack) {
    // All charges share one effect, placed once as the wind-up begins. It does not follow the
    // point, and a second charge started meanwhile would pull it away.
    charge_->Owner().SetPosition(point->Position());
    charge_->Play();
    Routine step = AttackDelayCoro(Anim::kProjectile, BasicPatternAnimTime, std::move(attack));
    co_await step;
}

void ProjectileBoss::FaceRandomWay() { FaceBoard(static_cast<float>(Random::Range(-kWidestTurn, kWidestTurn))); }

}  // namespace gridhold
