// The homing shot of a ranged monster. It passes through everything but its target, and goes back to its pool once it
// has burst or its target has left play.
#pragma once

#include "battle/units/projectile_attack.h"
#include "engine/scene/pool.h"

namespace gridhold {

class IDamage;

class GuidedProjectile : public ProjectileAttack {
public:
    float turn = 360;  // degrees a physics step

    void SetManagedPool(ObjectPool<GuidedProjectile>& pool) { pool_ = &pool; }
    void SetGuidedProjectileInformation(float speed, float scale, bool explodes, int attNum, float rate, float exRate) {
        SetProjectile(speed, scale, explodes, attNum, rate, exRate);
    }
    void ShootGuidedProjectile(float attackDamage, Handle<IDamage> victim);
    // Harmless for a shot that is in its pool already.
    void DestroyProjectile();

private:
    void OnStep() override;
    void OnContactEnter(Collider& other) override;
    Routine ExplodeCoro();

    Handle<IDamage> target;
    ObjectPool<GuidedProjectile>* pool_ = nullptr;
};

void BuildGuidedProjectile(Object& root);

}  // namespace gridhold
