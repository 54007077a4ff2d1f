// How the board and the battle strike each other, and the live statistics that every fighter carries.
#pragma once

#include "engine/scene/object.h"

namespace gridhold {

class IDamage {
public:
    // The point that attackers aim at: the unit's object or one below it.
    virtual Object& DamagedTrf() const = 0;
    // The receiver applies its own defence and the attribute affinity.
    virtual void OnDamaged(float damage, int attackerAtt, bool isCri) = 0;
    // Attackers drop a target for which this is false.
    virtual bool CanAttackTarget() const = 0;

protected:
    ~IDamage() = default;
};

class IDie {
public:
    virtual void Die() = 0;

protected:
    ~IDie() = default;
};

class ICheckDie {
public:
    // Handles the death of a unit that is marked dead, once.
    virtual void CheckDie() = 0;

protected:
    ~ICheckDie() = default;
};

// Reads as empty once the unit is destroyed or has gone back to its pool.
inline Handle<IDamage> TargetOf(IDamage& unit) { return {&unit, unit.DamagedTrf().Life()}; }

struct DefenceAttackStatus {
    DefenceAttackStatus() = default;
    DefenceAttackStatus(int unitLevel, float atk, float defence, float hitPoints, float mana, float criticalPercent,
                        float avoidancePercent, float attacksASecond, float walkingSpeed);

    // From `def`, which a boss may raise.
    float GetDefAverage() const;
    // What a critical hit adds to the damage, or 0 when the roll fails.
    float CheckCritical() const;
    // With no avoidance at all, one hit in a thousand is still dodged.
    bool CheckAvoidance() const;
    // The time between two attacks, rounded down to tenths of a second.
    float AttackDelay() const;

    int level = 0;
    float atkDamage = 0;
    float def = 0;
    float defAverage = 1;  // the share of damage that gets through
    float hp = 0;
    float mp = 0;
    float critical = 0;   // percent
    float avoidance = 0;  // percent
    float atkSpeed = 0;
    float moveSpeed = 0;
    float atkDelay = 0;
};

}  // namespace gridhold
