// The frame of the bosses that shoot. One walks in, and spends its normal turns on two volleys: one aimed at blocks,
// one scattered. A failed mission costs the player a shot. A subclass adds its power attacks.
#pragma once

#include <optional>

#include "battle/bosses/boss_enemy.h"

namespace gridhold {

class IBossAttack {
public:
    // From an attack's animation trigger to the attack.
    float BasicPatternAnimTime = 0.5f;
};

class IBossTargetingAttack {
public:
    virtual void BossTargetingAttack() = 0;

protected:
    ~IBossTargetingAttack() = default;
};

class IBossNonTargetingAttack {
public:
    virtual void BossNonTargetingAttack() = 0;

protected:
    ~IBossNonTargetingAttack() = default;
};

class ProjectileBoss : public BossEnemy,
                       public IBossAttack,
                       public IBossTargetingAttack,
                       public IBossNonTargetingAttack {
public:
    void StartMoveBoss() override;
    void BossTargetingAttack() override;
    void BossNonTargetingAttack() override;

protected:
    void LoadPatternData() override;
    void SetBossNormalPattern() override;
    void FailBossMissionPattern() override;
    void WindUpPowerTurn() override;

    // Nothing when the entry or its row is missing, or the entry is above this boss's difficulty.
    std::optional<ProjectilePattern> LoadPowerProjectile(int entry);

    // Gathers power at `point` for BasicPatternAnimTime, and then attacks.
    Routine ChargeCoro(const Object* point, AttackEvent attack);
    // Turns up to 30 degrees to one side.
    void FaceRandomWay();

    float walkInDistance = kWalkInDistance;
    std::optional<ProjectilePattern> firstNormalPattern;
    std::optional<ProjectilePattern> secondNormalPattern;

private:
    ParticleEffect* charge_ = nullptr;
    ParticleEffect* surge_ = nullptr;
};

}  // namespace gridhold
