/*
 * Strikes an area in two ways: a sphere collider that stays open from SetExplodeAttack to
 * StopExplodeAttack and leaves the damage to whoever hears its contacts, or a query that hits at
 * once what it finds on one layer.
 */
#include "battle/bosses/attacks/explosion_attack.h"

#include "battle/units/monster_attack_handler.h"
#include "engine/physics/physics.h"

namespace gridhold {

void ExplosionAttack::OnAttach() {
    explosionCol = &Owner().Add<SphereCollider>();
    StopExplodeAttack();
}

void ExplosionAttack::SetExplodeAttack(float explosionRange) {
    // Halved here, while FindExplodeCollider takes a radius: a value of 3 reaches 1.5 here and 3
    // there.
    explosionCol->SetRadius(explosionRange / 2);
    explosionCol->SetEnabled(true);
}

void ExplosionAttack::StopExplodeAttack() { explosionCol->SetEnabled(false); }

std::vector<Collider*> ExplosionAttack::FindExplodeCollider(float range, int layer) const {
    return Physics::OverlapSphere(Owner().Position(), range, MaskOf(layer));
}

void ExplosionAttack::ExplosionDamage(float range, int layer, float damage, int att) const {
    for (const Collider* collider : FindExplodeCollider(range, layer)) {
        if (const Handle<IDamage> target = TargetOf(*collider)) target->OnDamaged(damage, att, false);
    }
}

}  // namespace gridhold
