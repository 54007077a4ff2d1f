// The volume of a blast. While it is open, the body above it hears what it meets; it can also strike all at once.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace gridhold {

class SphereCollider;

class ExplosionAttack : public Component {
public:
    // `explosionRange` is its diameter.
    void SetExplodeAttack(float explosionRange);
    void StopExplodeAttack();

    // What is on that layer within `range`.
    std::vector<Collider*> FindExplodeCollider(float range, int layer) const;
    void ExplosionDamage(float range, int layer, float damage, int att) const;

private:
    void OnAttach() override;

    SphereCollider* explosionCol = nullptr;
};

}  // namespace gridhold
