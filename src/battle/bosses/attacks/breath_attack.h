// A breath: for half a second it gathers whatever its volume meets, then hits each once and leaves it burning. It is
// made for one use and destroys its own object.
#pragma once

#include "battle/bosses/attacks/damage_over_time.h"
#include "engine/physics/shapes.h"
#include "engine/scene/object.h"

namespace gridhold {

class IMonsterLayer {
public:
    // Decides what it can meet.
    virtual void SetMonsterLayer(bool isFriend) = 0;

protected:
    ~IMonsterLayer() = default;
};

class BreathAttack : public Component, public IMonsterLayer {
public:
    // At scale 1, forward from its object; tall enough to reach the board from any mouth, at any tilt.
    static constexpr float kLength = 10;
    static constexpr float kWidth = 2.4f;
    static constexpr float kHeight = 10;
    static constexpr float kGatherTime = 0.5f;

    // What a breath of that scale would gather, leaving from `origin` turned so.
    static Volume VolumeAt(Vec3 origin, Quat rotation, float scale);

    void SetMonsterLayer(bool isFriend) override;
    void StartBreathAttack(float damageRate, float damage, int att, const DamageOverTimeData& dotData);

private:
    void OnAttach() override;
    void OnContactEnter(Collider& other) override;
    Routine BreathCoro(float damage, int att, DamageOverTimeData dotData);
    void FirstBreathAttack(float damage, int att);

    Collider* breathCollider = nullptr;
    TargetList damagedTargetList;
    float breathDamageRate = 1;
};

}  // namespace gridhold
