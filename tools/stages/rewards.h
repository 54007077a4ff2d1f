// What a stage pays: enough for the fair deck to grow as planned.
#pragma once

#include "foundation/data/configs.h"
#include "stages/position.h"

namespace gridhold {
struct StageData;
}

namespace gridhold::stages {

void PlanRewards(const Position& at, const ItemConfig& items, StageData& row);

}  // namespace gridhold::stages
