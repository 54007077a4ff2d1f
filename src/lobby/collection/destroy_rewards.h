// What destroying a block or a monster pays. The rolls are taken in the order in which the rewards are listed: gold,
// experience items, a monster's evolution items, gems, a bonus.
#pragma once

#include <vector>

#include "foundation/data/records.h"
#include "lobby/collection/draws.h"

namespace gridhold {

std::vector<ItemData> SetBlockDestroyReward(const BlockInventoryData& block, const Roll& roll);
std::vector<ItemData> SetMonsterDestroyReward(const MonsterInventoryData& monster, const Roll& roll);

// Adds each reward to the entry of its id, or else at the end.
void MergeRewards(std::vector<ItemData>& total, const std::vector<ItemData>& rewards);

}  // namespace gridhold
