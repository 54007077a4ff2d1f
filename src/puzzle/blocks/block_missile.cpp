/*
 * Flies a pooled missile from launch to burst. SetMissleInfo stores the hit and launches it
 * upward; OnStep then steers it, and contact with its own target deals the damage and starts the
 * burst. isMove is true in flight alone and gates both steering and contacts. Either end, a lost
 * target or a finished burst, goes through DestroyMissile back to the pool.
 */
#include "puzzle/blocks/block_missile.h"

#include "battle/effects/crowd.h"
#include "battle/effects/effect_ids.h"
#include "battle/units/normal_enemy.h"
#include "engine/core/time.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "foundation/services/sound_manager.h"
#include "puzzle/homing.h"
#include "puzzle/layers.h"

namespace gridhold {

namespace {
constexpr float kClimbSeconds = 0.1f;
// The turn tightens with time: a wide arc at first, and never an orbit round the target.
constexpr float kTurnGainASecond = 110;
constexpr float kRadius = 0.25f;
constexpr float kExplosionSeconds = 1;
constexpr int kMissilesAtFullSize = 14;
constexpr float kLeastScale = 0.28f;
}  // namespace

BlockMissile& BlockMissile::Create(Object& parent, ObjectPool<BlockMissile>& pool) {
    const Template build = [&pool](Object& root) {
        root.SetActive(false);
        root.layer = Layer::kFriendlyShot;
        BlockMissile& missile = root.Add<BlockMissile>();
        missile.col = &root.Add<SphereCollider>(kRadius);
        missile.rigid = &root.Add<Body>();
        missile.effect_ = &root.AddChild("Look").Add<ParticleEffect>("", ParticleEffect::Start::WhenPlayed);
        missile.inFlight_ = &root.Add<CrowdMember<BlockMissile>>();
        // The missile keeps a bare pointer to the pool, which therefore has to outlive it.
        missile.pool_ = &pool;
    };
    return *parent.AddChild("BlockMissile", build).Get<BlockMissile>();
}

void BlockMissile::SetMissleInfo(float hitDamage, int attNum, bool isCri, Handle<NormalEnemy> enemy) {
    damage = hitDamage;
    att = attNum;
    isCritical = isCri;
    target = enemy;
    MoveMissile();
}

void BlockMissile::MoveMissile() {
    time = 0;
    isMove = true;
    col->SetEnabled(true);
    LaunchUpward(*rigid, ballVelocity / 2);
    inFlight_->SetEnabled(true);
    effect_->Owner().SetLocalScale(CrowdMember<BlockMissile>::Scale(kMissilesAtFullSize, kLeastScale));
    effect_->effect = AttributeEffect("missile", att);
    effect_->Play();
    PlaySound(ShotSound(att));
    Log::Debug("블록 미사일 공격");
}

void BlockMissile::DestroyMissile() {
    isMove = false;
    target = nullptr;
    pool_->Release(*this);
}

void BlockMissile::OnStep() {
    if (!isMove) return;
    // A target that is gone or switched off ends the flight without a burst. One that is dying but
    // still active is followed.
    if (!target || !target->Owner().IsActive()) return DestroyMissile();
    time += Time::kStep;
    if (time <= kClimbSeconds) return;
    // The clock includes the climb: at 0.2 seconds the limit is 22 degrees, and it reaches the
    // full 60 after about 0.55.
    SteerToward(*rigid, target->DamagedTrf().Position(), ballVelocity, std::min(turn, time * kTurnGainASecond));
}

void BlockMissile::OnContactEnter(Collider& other) {
    // The collider may sit on a child of the enemy, hence the test for being within it.
    if (!isMove || !target || !other.HasTag(Tag::kEnemy) || !other.Owner().IsWithin(target->Owner())) return;
    StartRoutine(ExplodeCoro());
    PlaySound(HitSound(att));
    target->OnDamaged(damage, att, isCritical);
    Log::Debug("블록 공격");
}

Routine BlockMissile::ExplodeCoro() {
    // With isMove off, OnStep returns before it looks at the target, so an enemy killed by this
    // hit doesn't cut the burst short. Further contacts are ignored too.
    isMove = false;
    rigid->velocity = Vec3{0};
    col->SetEnabled(false);
    inFlight_->SetEnabled(false);
    Owner().SetRotation(kNoRotation);
    effect_->effect = AttributeEffect("missile_hit", att);
    effect_->Play();
    co_await WaitForSeconds(kExplosionSeconds);
    DestroyMissile();
}

}  // namespace gridhold
