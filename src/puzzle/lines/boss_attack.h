// A broken line's homing shot at the boss. It hurts a boss that was idle at the launch; one in a mission takes it as a
// step of that mission.
#pragma once

#include "engine/scene/object.h"
#include "puzzle/lines/line_rules.h"

namespace gridhold {

class Body;
class BossEnemy;

class BossAttack : public Component {
public:
    void SetMatchBossAttack(int att, float shotDamage, BossEnemy& boss, LineDirection direction);

private:
    static constexpr float ballVelocity = 20;
    static constexpr float turn = 24;  // degrees a physics step, at most

    void MoveMissile();
    void OnStep() override;
    void OnContactEnter(Collider& other) override;
    void TakeMissionStep() const;

    Body* rigid = nullptr;
    Handle<BossEnemy> target;
    float damage = 0;
    float time = 0;
    int curAtt = -1;
    LineDirection dirType = LineDirection::Row;
    bool isAttack = true;
};

}  // namespace gridhold
