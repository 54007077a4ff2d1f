/*
 * Finds rows in the loaded tables and works out the statistics of a block or monster at a level
 * and grade. The single-row getters hand out pointers into the maps, not copies. The two growths
 * copy a row first and change only the copy, so the same row can be grown again from its base
 * values.
 */
#include "foundation/data/data_table.h"

#include <algorithm>
#include <cmath>

#include "foundation/data/constants.h"

namespace gridhold {
namespace {

constexpr float kPercent = 100;

// A miss adds no entry, as operator[] would. A std::map does not move its values when others are
// inserted, so the pointer lasts until its own entry is erased.
template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Id "7" at difficulty 2 gives "7-2". The summon and match maps have to be filled with keys of
// this very form.
std::string DifficultyKey(const std::string& id, int diffLevel) { return id + "-" + std::to_string(diffLevel); }

bool IsGrade(int gradeNum) { return gradeNum >= 0 && gradeNum < Grade::kCount; }

// Single precision and this order on purpose: exact arithmetic often lands one lower after the ceiling.
float Grown(float base, float multiplier, int perLevel, int level) {
    // Base 10, multiplier 1.1, 3 a level and level 4 make 10 + 13.2, rounded up to 24.
    return std::ceil(base + multiplier * static_cast<float>(perLevel) * static_cast<float>(level));
}

}  // namespace

const StageData* DataTable::GetStageData(int stage) const { return Lookup(stageDataDic, stage); }

std::vector<int> DataTable::GetMonsterID(const std::vector<int>& attList, int classNum) const {
    std::vector<int> indexes;
    for (const auto& [index, row] : monStatDataDic) {
        // Testing the count keeps an index single even if attList names an attribute twice.
        // Attribute::kAny is compared as the plain number 5, not expanded.
        if (row.classNum == classNum && std::ranges::count(attList, row.attNum) > 0) indexes.push_back(index);
    }
    return indexes;
}

std::vector<const MonsterStatusData*> DataTable::GetTotalMonsterData() const {
    std::vector<const MonsterStatusData*> rows;
    rows.reserve(monStatDataDic.size());
    for (const auto& [index, row] : monStatDataDic) rows.push_back(&row);
    return rows;
}

const BaseBossPatternData* DataTable::GetBaseBossPatternData(int id) const { return Lookup(baseBossPatternData, id); }

const BaseProjectilePatternData* DataTable::GetBaseBossProjectileData(const std::string& id) const {
    return Lookup(baseBossProjectileData, id);
}

const BaseObstaclePatternData* DataTable::GetBaseBossObstacleData(const std::string& id) const {
    return Lookup(baseBossObstacleData, id);
}

const MeleeAttackPatternData* DataTable::GetBossMeleeAttackData(const std::string& id) const {
    return Lookup(baseBossMeleePatternData, id);
}

const BaseBossSummonPatternData* DataTable::GetBaseBossSummonData(const std::string& id, int diffLevel) const {
    return Lookup(baseBossSummonPatternData, DifficultyKey(id, diffLevel));
}

const BaseBossMatchPatternData* DataTable::GetBaseBossMatchData(const std::string& id, int diffLevel) const {
    return Lookup(baseBossMatchPatternData, DifficultyKey(id, diffLevel));
}

int DataTable::GetLevelGrowthValue(int level) {
    // upper_bound finds the first threshold above the level, so one less is the last one reached:
    // level 39 gives -1, 40 gives 0, 85 gives 1. This needs the thresholds in ascending order.
    const auto& thresholds = BlockStatusValue::addStatusLevel;
    return static_cast<int>(std::ranges::upper_bound(thresholds, level) - thresholds.begin()) - 1;
}

std::optional<BlockStatusData> DataTable::GetBlockStatusData(const std::string& key, int level, int gradeNum) const {
    using namespace BlockStatusValue;
    const BlockStatusData* row = Lookup(blockStatDataDic, key);
    if (!row || !IsGrade(gradeNum)) return std::nullopt;

    BlockStatusData block = row->DeepCopy();
    const StatusConfig& growth = blockStatusConfig[block.attNum];
    const auto grade = static_cast<float>(gradeNum);
    // The record keeps this value without the grade; only the multiplier below includes it.
    block.blockValue = shapeLevelValue[block.shapeLevel] * pieceLevelValue[block.pieceLevel];
    const float multiplier = block.blockValue * GradeStatusValue::gradeValue[gradeNum];

    block.hp = Grown(block.hp, multiplier, growth.baseGrowthHp, level);
    block.atk = Grown(block.atk, multiplier, growth.baseGrowthAtk, level);
    block.def = Grown(block.def, multiplier, growth.baseGrowthDef, level);
    block.mp += static_cast<float>(GradeStatusValue::mpValue[block.attNum] * gradeNum);
    // Speed and critical replace what the row holds, whereas mp, range and avoidance build on it.
    block.atkSpeed = growth.atkSpeedGradeValue[gradeNum];
    block.critical = growth.criGradeValue[gradeNum] * kPercent;
    block.atkRange += grade;
    // Both parts are fractions until the end: 0.05 in the row and 0.01 a grade give 7 percent at
    // grade 2.
    block.avoidance = (block.avoidance + growth.avoidanceGradeValue * grade) * kPercent;
    block.detectionLevel = detectionLevelBaseValue[gradeNum];
    block.atkTargetCnt = 1;

    // Band 0 already earns a bonus, and -1 must not reach the arrays. Targets go from 2 at level
    // 40 to 6 from level 200.
    if (const int band = GetLevelGrowthValue(level); band >= 0) {
        block.atkSpeed += growth.atkSpeedLevelAddValue[band];
        block.critical += growth.criLevelAddValue[band] * kPercent;
        block.detectionLevel += addDetectionLevelValue[band];
        block.atkTargetCnt = band + 2;
    }
    return block;
}

std::optional<MonsterStatusData> DataTable::GetMonsterStatusData(int index, int level, int gradeNum) const {
    using namespace MonsterStatusValue;
    using namespace GradeStatusValue;
    const MonsterStatusData* row = Lookup(monStatDataDic, index);
    if (!row || !IsGrade(gradeNum)) return std::nullopt;

    MonsterStatusData monster = row->DeepCopy();
    const int att = monster.attNum;
    const float multiplier = monClassValue[monster.classNum] * monRareValue[monster.rarity - 1] * gradeValue[gradeNum];
    // The sum of 1 up to the grade, so each further grade adds more than the last: grade 3 gives
    // 6, grade 5 gives 15.
    const int gradeSteps = gradeNum * (gradeNum + 1) / 2;

    monster.hp = Grown(monster.hp, multiplier, hpValue[att], level);
    monster.atk = Grown(monster.atk, multiplier, atkValue[att], level);
    monster.def = Grown(monster.def, multiplier, defValue[att], level);
    monster.mp += static_cast<float>(gradeNum * mpValue[att]);
    monster.atkSpeed += monsterAtkSpeedValue[att] * static_cast<float>(gradeNum);
    // Only the row's part is a fraction; the attribute's step counts as percent already. A row of
    // 0.05 and a step of 2 give 5 + 12 = 17 at grade 3.
    monster.critical = monster.critical * kPercent + monCriValue[att] * static_cast<float>(gradeSteps);
    monster.avoidance = monster.avoidance * kPercent + monAvoidValue[att] * static_cast<float>(gradeSteps);
    return monster;
}

}  // namespace gridhold
