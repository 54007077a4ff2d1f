#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/bosses/boss_enemy.h"
#include "battle/bosses/boss_match_ui.h"
#include "battle/spawn_plan.h"
#include "battle/units/monster_attack_handler.h"
#include "foundation/data/table_rows.h"

namespace gridhold {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

TEST(BattleRules, AMonstersLossIsWholeWithHalvesToEvenAndAtLeastOne) {
    EXPECT_EQ(MonsterLoss(1, 9.5f, 1), 10);
    EXPECT_EQ(MonsterLoss(1, 2.5f, 1), 2);
    EXPECT_EQ(MonsterLoss(0.5f, 100, 1.5f), 75);
    EXPECT_EQ(MonsterLoss(1, 0.3f, 1), 1);
}

TEST(BattleRules, TheLastClassTakesTheRollsThatTheOthersLeave) {
    for (const auto& [roll, classNum] : {std::pair{1, 0}, {600, 0}, {601, 1}, {900, 1}, {901, 2}, {1000, 2}}) {
        EXPECT_EQ(ClassOfRoll({60, 30, 1}, roll), classNum) << roll;
    }
}

TEST(BattleRules, APlanSharesTheWavesAmongTheKindsAndHasMiddleBossesOnlyBeforeAFinalOne) {
    StageData stage{.totalWave = 3, .mBossID = "9", .mBossDiffLevel = "1", .mBossLevel = "5", .mBossSpawnWave = "2"};
    stage.sMonID = "1/2/3/4";
    const auto count = [](int n) { return Field(&EnemySpawnData::spawnCount, n); };
    EXPECT_THAT(SpawnPlanOf(stage).enemySpawnData, ElementsAre(count(8), count(8), count(7), count(7)));
    EXPECT_FALSE(SpawnPlanOf(stage).isMiddleBossStage);

    stage.bossID = "11";
    stage.bossDiffLevel = "3";
    stage.bossLevel = "20";
    const InGameEnemySpawnData plan = SpawnPlanOf(stage);
    EXPECT_EQ(plan.middleBossSpawnData.at(0).bossDiff, BossSpawnData::BossDifficulty::Easy);
    EXPECT_EQ(plan.finalBossSpawnData.at(0).bossDiff, BossSpawnData::BossDifficulty::Hard);
    EXPECT_EQ(plan.finalBossSpawnData.at(0).level, 20);
}

TEST(BattleRules, ABossPicksEveryAttackButItsLast) {
    const auto picks = [](int count, int previous) {
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) seen.insert(PickAttack(count, previous));
        return seen;
    };
    EXPECT_THAT(picks(1, 0), ElementsAre(0));
    EXPECT_THAT(picks(3, 1), ElementsAre(0, 2));
    EXPECT_THAT(picks(3, -1), ElementsAre(0, 1, 2));
    EXPECT_THAT(picks(2, 3), ElementsAre(0, 1));
}

TEST(BattleRules, ABossRowKeepsEveryPowerEntryButOnlyTheMissionsOfItsDifficulty) {
    BaseBossPatternData row{.powerPattern = "1/-1/3", .pPatternDiff = "0/0/2", .pPatternID = "a/b/c"};
    row.mPatternID = "x/y";
    row.missionPattern = "1/2";
    row.mDiffCondition = "2/1";
    row.mHpCondition = "70/30";
    using Power = BaseBossPowerPatternData;
    EXPECT_THAT(PowerEntriesOf(row), ElementsAre(Field(&Power::id, "a"), Field(&Power::id, "c")));
    EXPECT_THAT(MissionEntriesOf(row, 0), IsEmpty());
    EXPECT_THAT(MissionEntriesOf(row, 1), ElementsAre(Field(&BaseBossMissionPatternData::startHp, 30)));
    EXPECT_THAT(BossMatchPatternData::ConvertMatchPattern({.matchType = "-1/1"}).matchType, ElementsAre(-1));
    EXPECT_THAT(BossMatchPatternData::ConvertMatchPattern({.matchType = "1/-1"}).matchType, ElementsAre(1, -1));
}

TEST(BattleRules, ALineTakesTheFirstDemandThatItMeetsAndInOrderOnlyTheNext) {
    using namespace LineDemand;
    constexpr int kRowLine = 0;
    constexpr int kColumnLine = 1;
    EXPECT_EQ(DemandMetBy(kColumnLine, {Row, Column}, true), std::nullopt);
    EXPECT_EQ(DemandMetBy(kColumnLine, {Row, Column}, false), 1);
    EXPECT_EQ(DemandMetBy(kRowLine, {Any, Row}, false), 0);
    EXPECT_EQ(DemandMetBy(kRowLine, {Column}, false), std::nullopt);
}

}  // namespace
}  // namespace gridhold
