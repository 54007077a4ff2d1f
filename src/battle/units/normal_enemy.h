// An enemy of the waves, or a boss's summon. It walks down its lane, stops to fight what comes into range, and goes
// back to its pool when it has died or crossed the end line. Out of the pool it is as a new one.
#pragma once

#include "battle/units/enemy.h"

namespace gridhold {

class BoxCollider;

class NormalEnemy : public Enemy {
public:
    BoxCollider* enemyFootCol = nullptr;  // marks the board cells it stands on
    Object* missionMark = nullptr;        // singles out a mission's summon
    bool isPractice = false;              // of the tutorial, and so of no wave

    void SetEnemy(int newLevel, int index, const std::string& monObj) override;
    // Shows it where it stands.
    void Enter(EnemyType asType);

    void Die() override;
    // Hurts the player and leaves, paying nothing.
    void CrossEndLine();
    // Leaves play for the pool, uncounted.
    void ResetEnemy();

private:
    void EndEnemyDiaAnimation() override;
    void SetCollider();
    // Tells the wave or the mission that waits for it.
    void ReportGone();
};

// Hidden, and without a view until SetEnemy.
void BuildNormalEnemy(Object& root);

}  // namespace gridhold
