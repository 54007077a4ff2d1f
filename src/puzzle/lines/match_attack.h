// One shot of a broken line's volley: it flies straight up its lane through every enemy, until it meets a wall.
#pragma once

#include "engine/scene/pool.h"

namespace gridhold {

class Body;
class ParticleEffect;

class MatchAttack : public Component {
public:
    static MatchAttack& Create(Object& parent, ObjectPool<MatchAttack>& pool);

    void MoveMatchAttack(int att, float lineDamage);

private:
    void OnContactEnter(Collider& other) override;

    Body* rigid = nullptr;
    ParticleEffect* matchAtkEff = nullptr;
    ObjectPool<MatchAttack>* _ManagedPool = nullptr;
    float damage = 0;
    int curAtt = -1;
};

}  // namespace gridhold
