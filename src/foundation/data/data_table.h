// The nine shipped tables and the two growths. The game reaches them as DataManager::Instance->dataTable and only
// reads them. A lookup of a key that a table lacks gives null or nothing.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/boss_rows.h"
#include "foundation/data/configs.h"
#include "foundation/data/table_rows.h"

namespace gridhold {

// A boss table as it was read: the cells of each line, by the first of them.
using TsvTable = std::map<std::string, std::vector<std::string>>;

struct DataTable {
    std::map<int, MonsterStatusData> monStatDataDic;
    std::map<std::string, BlockStatusData> blockStatDataDic;  // by BlockKey()
    std::map<int, StageData> stageDataDic;
    std::map<int, BaseBossPatternData> baseBossPatternData;
    std::map<std::string, BaseProjectilePatternData> baseBossProjectileData;
    std::map<std::string, BaseObstaclePatternData> baseBossObstacleData;
    std::map<std::string, MeleeAttackPatternData> baseBossMeleePatternData;
    std::map<std::string, BaseBossSummonPatternData> baseBossSummonPatternData;  // by "id-difficulty"
    std::map<std::string, BaseBossMatchPatternData> baseBossMatchPatternData;    // by "id-difficulty"
    std::vector<int> shapeIDList;                                                // every shape once, in table order
    std::vector<TsvTable> tsvDatas;  // what the six maps above were made from, in the order of the files
    std::array<StatusConfig, Attribute::kCount> blockStatusConfig;

    const StageData* GetStageData(int stage) const;
    // The indexes of the monsters of one class in any of the attributes, in table order.
    std::vector<int> GetMonsterID(const std::vector<int>& attList, int classNum) const;
    std::vector<const MonsterStatusData*> GetTotalMonsterData() const;

    const BaseBossPatternData* GetBaseBossPatternData(int id) const;
    const BaseProjectilePatternData* GetBaseBossProjectileData(const std::string& id) const;
    const BaseObstaclePatternData* GetBaseBossObstacleData(const std::string& id) const;
    const MeleeAttackPatternData* GetBossMeleeAttackData(const std::string& id) const;
    const BaseBossSummonPatternData* GetBaseBossSummonData(const std::string& id, int diffLevel) const;
    const BaseBossMatchPatternData* GetBaseBossMatchData(const std::string& id, int diffLevel) const;

    // A copy of the row, grown to a level and a grade. Nothing for an unknown key or grade.
    std::optional<BlockStatusData> GetBlockStatusData(const std::string& key, int level, int gradeNum) const;
    std::optional<MonsterStatusData> GetMonsterStatusData(int index, int level, int gradeNum) const;
    // The level band: -1 below 40, then one more every 40 levels up to 4.
    static int GetLevelGrowthValue(int level);
};

}  // namespace gridhold
