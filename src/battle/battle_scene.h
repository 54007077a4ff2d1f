// The battle's share of the stage scene: its three managers, the spawn points, the allies' places, the end line, and
// the walls and the ground at which shots end.
#pragma once

namespace gridhold {

class Object;
struct StageData;
struct WarmUpList;

void AddBattle(Object& root);
// Adds the models and effects that the stage's fight is sure to show.
void AddBattleWarmUp(const StageData& stage, WarmUpList& list);

}  // namespace gridhold
