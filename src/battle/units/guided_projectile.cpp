/*
 * Flies a pooled shot at one target: launching fixes the damage, each physics step steers, and
 * contact with the target bursts it and deals the hit. DestroyProjectile ends both a burst and a
 * lost chase, and needs the pool to have been set.
 */
#include "battle/units/guided_projectile.h"

#include "engine/physics/collider.h"
#include "foundation/services/sound_manager.h"
#include "puzzle/hit.h"
#include "puzzle/homing.h"

namespace gridhold {
namespace {

constexpr float kRadius = 0.2f;
constexpr float kBurstSeconds = 1;

}  // namespace

void BuildGuidedProjectile(Object& root) { BuildProjectileParts(root.Add<GuidedProjectile>(), kRadius); }

void GuidedProjectile::ShootGuidedProjectile(float attackDamage, Handle<IDamage> victim) {
    target = victim;
    damage = damageRate * attackDamage;
    LookAtTarget(target->DamagedTrf().Position());
    ShowFlight();
}

void GuidedProjectile::OnStep() {
    if (!isMove) return;
    // A target that died or left play ends the shot without a burst.
    if (!target || !target->CanAttackTarget()) return DestroyProjectile();
    SteerToward(*rigid, target->DamagedTrf().Position(), velocity, turn);
}

void GuidedProjectile::OnContactEnter(Collider& other) {
    // The collider may sit on a child, so the victim is looked up through its parents.
    if (!isMove || !target || target != other.Owner().GetInParents<IDamage>()) return;
    StartRoutine(ExplodeCoro());
    PlaySound(HitSound(att));
    target->OnDamaged(damage, att, false);
}

Routine GuidedProjectile::ExplodeCoro() {
    ShowBurst();
    co_await WaitForSeconds(kBurstSeconds);
    DestroyProjectile();
}

void GuidedProjectile::DestroyProjectile() {
    // An inactive shot is already back, and must not be released twice.
    if (!Owner().IsActiveSelf()) return;
    isMove = false;
    target = nullptr;
    pool_->Release(*this);
}

}  // namespace gridhold
