// Everything that ships with the game as tables and configuration, read and checked once for the whole run.
#pragma once

#include "engine/core/result.h"
#include "foundation/data/configs.h"
#include "foundation/data/data_table.h"

namespace gridhold {

struct GameContent {
    DataTable dataTable;
    ItemConfig itemConfig;
    BlockConfig blockConfig;
    MonsterConfig monsterConfig;
    ShapeBlockConfig shapeConfig;
    EffectConfig defenceEffectConfig;  // line shots, hits and damage over time
    EffectConfig monsterEffectConfig;  // what monsters and bosses fire, drop and breathe
    UIConfig uiConfig;
    BlockSkillConfig blockSkillConfig;
    PhantomPatternConfig phantomPatternConfig;
    ShieldPatternConfig shieldPatternConfig;
    WolfPatternConfig wolfPatternConfig;
};

// The app calls this first and stops on a failure, which names the file, the row and the cause.
Status LoadContent();
// Loads on first use. Empty when loading failed.
const GameContent& Content();

}  // namespace gridhold
