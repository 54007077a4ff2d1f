/*
 * Does the arithmetic of a fighter's statistics: the damage that defence lets through, the rolls
 * for critical hits and dodges, and the pause between attacks.
 */
#include "puzzle/hit.h"

#include <cmath>

#include "engine/core/random.h"
#include "foundation/data/constants.h"
#include "foundation/services/utils.h"

namespace gridhold {

namespace {
constexpr int kPerMille = 1000;
constexpr float kPerMilleInAPercent = 10;
}  // namespace

// defAverage is computed from def, so def must stay declared before it. A later change of def does
// not reach defAverage by itself.
DefenceAttackStatus::DefenceAttackStatus(int unitLevel, float atk, float defence, float hitPoints, float mana,
                                         float criticalPercent, float avoidancePercent, float attacksASecond,
                                         float walkingSpeed)
    : level(unitLevel),
      atkDamage(atk),
      def(defence),
      defAverage(GetDefAverage()),
      hp(hitPoints),
      mp(mana),
      critical(criticalPercent),
      avoidance(avoidancePercent),
      atkSpeed(attacksASecond),
      moveSpeed(walkingSpeed) {}

float DefenceAttackStatus::GetDefAverage() const { return 1 - Utils::DefenceRate(def); }

float DefenceAttackStatus::CheckCritical() const {
    const bool isCritical = Random::Range(0.0f, float{kPerMille}) <= critical * kPerMilleInAPercent;
    return isCritical ? atkDamage * CONSTANTS::criticalDamage : 0;
}

// The roll is a whole number from 0 to 999: an avoidance of 5 gives 50, which 51 of the 1000 rolls
// pass.
bool DefenceAttackStatus::CheckAvoidance() const {
    return avoidance * kPerMilleInAPercent >= static_cast<float>(Random::Range(0, kPerMille));
}

// A speed of 1.5 gives 0.666, cut to 0.6.
float DefenceAttackStatus::AttackDelay() const { return std::trunc(1 / atkSpeed * 10) / 10; }

}  // namespace gridhold
