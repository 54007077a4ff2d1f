/*
 * Builds the shots of a volley and carries them through flight. Create assembles an inactive
 * object already tied to its pool, MoveMatchAttack then loads it with damage, attribute, look and
 * speed, and contacts either hurt an enemy or hand the shot back to the pool.
 */
#include "puzzle/lines/match_attack.h"

#include "battle/units/normal_enemy.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "puzzle/layers.h"
#include "puzzle/lines/line_shot_looks.h"

namespace gridhold {

namespace {
constexpr float kVelocity = 24;
constexpr float kRadius = 0.35f;
}  // namespace

MatchAttack& MatchAttack::Create(Object& parent, ObjectPool<MatchAttack>& pool) {
    const Template build = [&pool](Object& root) {
        root.SetActive(false);
        root.layer = Layer::kFriendlyShot;
        root.Add<SphereCollider>(kRadius);
        MatchAttack& shot = root.Add<MatchAttack>();
        shot.rigid = &root.Add<Body>();
        shot.matchAtkEff = &root.Add<ParticleEffect>("", ParticleEffect::Start::WhenPlayed);
        shot._ManagedPool = &pool;
    };
    return *parent.AddChild("MatchAttack", build).Get<MatchAttack>();
}

void MatchAttack::MoveMatchAttack(int att, float lineDamage) {
    // Kept for OnContactEnter, which runs later and has no other source; a reused shot gets fresh
    // values here.
    curAtt = att;
    damage = lineDamage;
    PlayLineShot(*matchAtkEff, att);
    rigid->velocity = Owner().Forward() * kVelocity;
}

void MatchAttack::OnContactEnter(Collider& other) {
    if (other.HasTag(Tag::kEffectWall)) return _ManagedPool->Release(*this);

    NormalEnemy* enemy = other.HasTag(Tag::kEnemy) ? other.Owner().GetInParents<NormalEnemy>() : nullptr;
    // Passes over other colliders, and tagged ones with no NormalEnemy among their parents.
    if (!enemy) return;
    enemy->OnDamaged(damage, curAtt, false);
    PlayLineHit(Owner().Position(), curAtt);
}

}  // namespace gridhold
