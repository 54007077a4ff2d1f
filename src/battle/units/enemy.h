// The base of everything that comes for the board: takes hits, walks, dies once, and pays for its death.
#pragma once

#include <string>

#include "engine/scene/object.h"
#include "puzzle/hit.h"

namespace gridhold {

class Body;
class BuffHandler;
class EnemyAttackHandler;
class Monster;

class Enemy : public Component, public IDamage, public IDie, public ICheckDie {
public:
    enum class EnemyType {
        Normal,   // of the waves: counted for the clear, and may dodge
        Summon,   // of a boss's pattern: pays nothing
        Msummon,  // of a boss's mission: pays nothing
        MiddleBoss,
        Boss,
    };

    // Above a block's position, where shots at it aim.
    static inline const Vec3 blockPosValue{0, 0.5f, 0};

    EnemyType type = EnemyType::Normal;
    EnemyAttackHandler* enemyAtkHandler = nullptr;
    BuffHandler* buffHandler = nullptr;
    Body* rigid = nullptr;
    Monster* mon = nullptr;
    int level = 0;
    int monIndex = 0;
    int gradeNum = 0;

    // `monObj` names the model; an enemy that has its view already ignores it.
    virtual void SetEnemy(int newLevel, int index, const std::string& monObj);

    Object& DamagedTrf() const override;
    // Alive and in play.
    bool CanAttackTarget() const override;
    void OnDamaged(float damage, int attackerAtt, bool isCri) override;
    void CheckDie() override;
    void Die() override;
    bool IsDie() const;
    bool IsBoss() const { return type == EnemyType::MiddleBoss || type == EnemyType::Boss; }

    void LineMoveEnemy();
    void StopEnemy();

    // Just above a random placed block; a random cell when the board is empty.
    static Vec3 FindBlockTargetPosition();

protected:
    virtual void EndEnemyDiaAnimation();

    bool isCheckDie = false;

private:
    void PayRewards() const;
    Routine DieCoro();
};

using EnemyType = Enemy::EnemyType;

}  // namespace gridhold
