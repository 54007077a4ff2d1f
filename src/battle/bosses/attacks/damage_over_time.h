// Hits that repeat for a time. The caller starts the routine on one of its own objects; a target that can no longer be
// attacked is dropped, and never hit again.
#pragma once

#include <vector>

#include "engine/scene/routine.h"

namespace gridhold {

class IDamage;

using TargetList = std::vector<Handle<IDamage>>;

struct DamageOverTimeData {
    float totalTime = 0;
    float intervalTime = 0;  // between two hits
    float damageRate = 0;    // of the caller's attack damage
};

namespace AttributeAttack {
// Every target wears the defence effect `effectID` for as long as the routine lasts.
Routine DoTDamageAttack(float totalTime, float attackTime, float damage, int att, int effectID, TargetList targetList);
}  // namespace AttributeAttack

namespace AttackPattern {
// The list is the caller's own, and whoever is in it at a hit takes that hit.
Routine DoTDamageAttack(float totalTime, float attackTime, float damage, int att, TargetList* targetList);
}  // namespace AttackPattern

}  // namespace gridhold
