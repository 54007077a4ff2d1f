// Turns the numbers of parameters.h into stage rows. There is no chance in it: the same numbers give the same table.
#pragma once

#include "foundation/data/content.h"

namespace gridhold::stages {

// `content` needs its monster table, block table and items.
StageData PlanStage(int stage, const GameContent& content);

}  // namespace gridhold::stages
