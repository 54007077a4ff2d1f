/*
 * Turns a stage row, whose lists are text, into the plan that the waves use up. SpawnPlanOf reads
 * the bosses first, then fills either the random draw or the fixed list of enemies, never both.
 * ClassOfRoll later picks a class from the rates of a random plan.
 */
#include "battle/spawn_plan.h"

#include "foundation/data/constants.h"
#include "foundation/data/ids.h"
#include "foundation/data/list_text.h"
#include "foundation/data/table_rows.h"

namespace gridhold {
namespace {

// A roll has 1000 steps, so 12.5 percent covers 125 of them.
constexpr int kRollsPerPercent = 10;

std::vector<BossSpawnData> ConvertBossData(const std::string& ids, const std::string& difficulties,
                                           const std::string& levels) {
    const std::vector<int> difficultyList = SplitInts(difficulties);
    const std::vector<int> levelList = SplitInts(levels);
    std::vector<BossSpawnData> bosses;
    for (const int id : SplitInts(ids)) {
        // The size before the push is the index of the current id. The three lists run in
        // parallel, so levels and difficulties need an entry for each id; difficulty counts from 1
        // in the row and from 0 in the enum.
        const std::size_t i = bosses.size();
        bosses.push_back({id, levelList[i], static_cast<BossSpawnData::BossDifficulty>(difficultyList[i] - 1)});
    }
    return bosses;
}

std::vector<EnemySpawnData> ConvertNormalSpawnData(const StageData& stage) {
    const std::vector<int> ids = SplitInts(stage.sMonID);
    const int kinds = static_cast<int>(ids.size());
    const int total = stage.totalWave * CONSTANTS::oneWaveInsEnemyCount;
    std::vector<EnemySpawnData> enemies;
    for (int i = 0; i < std::min(kinds, total); ++i) {
        // The first kinds take the remainder: 30 enemies of 4 kinds come as 8, 8, 7 and 7. With
        // more kinds than enemies, the kinds past the total are left out.
        enemies.push_back({ids[i], stage.sMonLevel, total / kinds + (i < total % kinds ? 1 : 0)});
    }
    return enemies;
}

void PlanRandomEnemies(const StageData& stage, InGameEnemySpawnData& plan) {
    const int classes = SplitInts(stage.rndSpawnMonClass).front();
    plan.spawnMonLevel = stage.sMonLevel;
    plan.spawnMonVar = stage.sMonLevelVar;
    plan.rndSpawnMaxClass = classes - 1;
    plan.rndSpawnRate = SplitFloats(stage.rndSpawnMonRate);
    // Rates missing from the row become 0 and surplus ones are dropped, so there is one for each
    // class.
    plan.rndSpawnRate.resize(classes);
    plan.rndSpawnAtt = SplitAttributes(stage.rndSpawnMonAtt);
}

}  // namespace

InGameEnemySpawnData SpawnPlanOf(const StageData& stage) {
    InGameEnemySpawnData plan;
    plan.finalBossSpawnData = ConvertBossData(stage.bossID, stage.bossDiffLevel, stage.bossLevel);
    plan.isBossStage = !plan.finalBossSpawnData.empty();
    // Middle bosses are read only for a stage that also has a final boss.
    if (plan.isBossStage) {
        plan.middleBossSpawnData = ConvertBossData(stage.mBossID, stage.mBossDiffLevel, stage.mBossLevel);
        plan.middleBossSpawnWave = SplitInts(stage.mBossSpawnWave);
        plan.isMiddleBossStage = !plan.middleBossSpawnData.empty();
    }
    if (stage.isRndMonSpawn) {
        PlanRandomEnemies(stage, plan);
    } else {
        plan.enemySpawnData = ConvertNormalSpawnData(stage);
    }
    return plan;
}

std::vector<int> SplitAttributes(std::string_view list) {
    using namespace Attribute;
    std::vector<int> named = SplitInts(list);
    if (named.empty() || named.front() == kAny || named.front() < 0) return {Fire, Water, Wind, Electric, Ground};
    return named;
}

int ClassOfRoll(const std::vector<float>& rates, int roll) {
    const int last = static_cast<int>(rates.size()) - 1;
    int sum = 0;
    for (int classNum = 0; classNum < last; ++classNum) {
        sum += static_cast<int>(rates[classNum] * kRollsPerPercent);
        // Rates of 50, 30 and 20 give the limits 500 and 800: roll 500 is class 0, 501 class 1 and
        // 801 class 2. Rolls start at 1 so that a class with rate 0 is not picked.
        if (sum >= roll) return classNum;
    }
    return std::max(last, 0);
}

}  // namespace gridhold
