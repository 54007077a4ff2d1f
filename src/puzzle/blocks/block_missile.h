// A block's missile: it leaps up, homes in on one enemy and passes through all others.
#pragma once

#include "engine/scene/pool.h"

namespace gridhold {

class Body;
class NormalEnemy;
class ParticleEffect;

class BlockMissile : public Component {
public:
    static BlockMissile& Create(Object& parent, ObjectPool<BlockMissile>& pool);

    // Launches it from where it stands.
    void SetMissleInfo(float hitDamage, int attNum, bool isCri, Handle<NormalEnemy> enemy);
    // Back to its pool.
    void DestroyMissile();
    bool IsMove() const { return isMove; }

private:
    static constexpr float ballVelocity = 16;
    static constexpr float turn = 60;  // degrees a physics step, at most

    void MoveMissile();
    void OnStep() override;
    void OnContactEnter(Collider& other) override;
    Routine ExplodeCoro();

    Collider* col = nullptr;
    Body* rigid = nullptr;
    ParticleEffect* effect_ = nullptr;  // the flight, and then the burst
    Component* inFlight_ = nullptr;
    ObjectPool<BlockMissile>* pool_ = nullptr;
    Handle<NormalEnemy> target;
    float damage = 0;
    float time = 0;
    int att = 0;
    bool isCritical = false;
    bool isMove = false;
};

}  // namespace gridhold
