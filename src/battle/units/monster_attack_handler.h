// A monster's fighting: its live statistics, the targets that have come into range, the attack loop, and the damage it
// takes. It sits on an object of its own below the unit, with the range box if there is one.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/pool.h"
#include "puzzle/hit.h"

namespace gridhold {

class BoxCollider;
class Enemy;
class GuidedProjectile;
class Monster;

class MonsterAttackHandler : public Component {
public:
    using AttackCallBack = Action;
    using TargetCallBack = std::function<bool()>;

    Monster* monster = nullptr;
    BoxCollider* rangeCol = nullptr;
    DefenceAttackStatus atkStatus;
    std::vector<Handle<IDamage>> attackTargetList;  // in order of arrival
    int maxAtkTargetCnt = 1;
    float atkAnimDelayTime = 0;
    bool isAttack = false;
    bool isDie = false;

    AttackCallBack NormalAttackEvent;  // the hit of a swing
    AttackCallBack EndAttackEvent;     // no target is left
    TargetCallBack UpdateTargetEvent;  // true while any is

    float MonsterHp() const { return atkStatus.hp; }
    // Capped at the maximum.
    void SetMonsterHp(float hp);

    // Full hit points, and everything else as the view's row has it.
    void SetAttackStatus(Monster& view, int level);
    // Once, when the unit is built.
    void ReadyAttack(float colXsize, float attackAnimTime);
    // Drops the targets, the loop and the shots in flight.
    void ResetAttack();

    // With a fresh critical roll.
    float CalculateAttackDamage() const;
    bool CheckAvoidance() const;
    virtual void OnMonsterDamaged(float damage, int attackerAtt, bool isCritical);
    void OnDamagedOneKill();
    virtual void UpdateHpUI();

protected:
    virtual void StartAttack();
    // Swings for as long as UpdateTargetEvent allows.
    void StartAttackLoop();
    // For what has come into the range box.
    void Engage(Collider& other);

private:
    Routine AttackCoro();
    bool UpdateAttackTarget();
    void AttackTarget();
    GuidedProjectile& CreateProjectile();

    std::optional<ObjectPool<GuidedProjectile>> monsterNormalProjectilePool;
    std::vector<GuidedProjectile*> projectiles_;
    RoutineHandle attackLoop_;
};

class EnemyAttackHandler : public MonsterAttackHandler {
public:
    Enemy* enemy = nullptr;

    void SetEnemyComponet(Enemy& owner) { enemy = &owner; }
    void UpdateHpUI() override;

protected:
    // An enemy stands still to fight, and walks on afterwards.
    void StartAttack() override;
    void OnContactEnter(Collider& other) override;
};

class FriendAttackHandler : public MonsterAttackHandler {
private:
    void OnContactEnter(Collider& other) override;
};

// The whole hit points, at least 1, that a hit costs a monster.
int MonsterLoss(float defAverage, float damage, float affinity);

// The unit that a tagged collider belongs to, for its present life; empty when there is none.
Handle<IDamage> TargetOf(const Collider& collider);

}  // namespace gridhold
