// The hit volume of a bite or a sweep. While it is open, every block that enters it is hit once.
#pragma once

#include "engine/scene/object.h"

namespace gridhold {

class ParticleEffect;

class EnemyMeleeAttack : public Component {
public:
    // A box of that width, which reaches from `from` to `to` along its object's forward.
    EnemyMeleeAttack(float width, float from, float to) : width_(width), from_(from), to_(to) {}

    Collider* col = nullptr;
    ParticleEffect* effect = nullptr;  // for the attacker to play

    void SetMeleeAttack(int att, float attackDamage);
    void EndMeleeAttack();

private:
    void OnAttach() override;
    void OnContactEnter(Collider& other) override;

    float width_;
    float from_;
    float to_;
    int attNum = 0;
    float damage = 0;
};

}  // namespace gridhold
