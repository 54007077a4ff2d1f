/*
 * Pins down the rules of battle that can be worked out without a running game: losses, class
 * rolls, spawn plans, boss attacks and patterns, line demands and the placing of damage numbers.
 * Each test passes small hand-made values to free functions and compares the results, so a changed
 * rule shows as a changed number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/bosses/boss_enemy.h"
#include "battle/bosses/boss_match_ui.h"
#include "battle/effects/damage_text.h"
#include "battle/spawn_plan.h"
#include "battle/units/monster_attack_handler.h"
#include "foundation/data/table_rows.h"

namespace gridhold {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The product is rounded, with halves going to the even neighbour: 9.5 becomes 10 but 2.5 becomes
// 2. A product of 0.3 would round to 0 and is raised to 1.
TEST(BattleRules, AMonstersLossIsWholeWithHalvesToEvenAndAtLeastOne) {
    EXPECT_EQ(MonsterLoss(1, 9.5f, 1), 10);
    EXPECT_EQ(MonsterLoss(1, 2.5f, 1), 2);
    EXPECT_EQ(MonsterLoss(0.5f, 100, 1.5f), 75);
    EXPECT_EQ(MonsterLoss(1, 0.3f, 1), 1);
}

// The shares count in tenths of the roll's range: 60 covers rolls up to 600 and 30 those up to
// 900. The last share of 1 would end at 910, yet roll 1000 still gets class 2.
TEST(BattleRules, TheLastClassTakesTheRollsThatTheOthersLeave) {
    for (const auto& [roll, classNum] : {std::pair{1, 0}, {600, 0}, {601, 1}, {900, 1}, {901, 2}, {1000, 2}}) {
        EXPECT_EQ(ClassOfRoll({60, 30, 1}, roll), classNum) << roll;
    }
}

TEST(BattleRules, APlanSharesTheWavesAmongTheKindsAndHasMiddleBossesOnlyBeforeAFinalOne) {
    StageData stage{.totalWave = 3, .mBossID = "9", .mBossDiffLevel = "1", .mBossLevel = "5", .mBossSpawnWave = "2"};
    stage.sMonID = "1/2/3/4";
    const auto count = [](int n) { return Field(&EnemySpawnData::spawnCount, n); };
    // Three waves come to 30 enemies here. Four kinds get 7 each, and the 2 left over go to the
    // first kinds.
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

// The second argument is the attack made last. With one attack there is nothing else to pick, so
// it repeats, and a previous index outside the range, such as -1 or 3 of 2, excludes nothing.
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
    // The entry whose pattern is -1 is dropped with its id "b", while the differing difficulties 0
    // and 2 filter nothing.
    EXPECT_THAT(PowerEntriesOf(row), ElementsAre(Field(&Power::id, "a"), Field(&Power::id, "c")));
    EXPECT_THAT(MissionEntriesOf(row, 0), IsEmpty());
    EXPECT_THAT(MissionEntriesOf(row, 1), ElementsAre(Field(&BaseBossMissionPatternData::startHp, 30)));
    // A leading -1 stands alone and drops what follows it, but a -1 further on is kept.
    EXPECT_THAT(BossMatchPatternData::ConvertMatchPattern({.matchType = "-1/1"}).matchType, ElementsAre(-1));
    EXPECT_THAT(BossMatchPatternData::ConvertMatchPattern({.matchType = "1/-1"}).matchType, ElementsAre(1, -1));
}

TEST(BattleRules, ALineTakesTheFirstDemandThatItMeetsAndInOrderOnlyTheNext) {
    using namespace LineDemand;
    constexpr int kRowLine = 0;
    constexpr int kColumnLine = 1;
    // The result is the index of the demand met. In order only the first demand, Row, is open to
    // the column line, so nothing is met; in any order it meets the second, index 1.
    EXPECT_EQ(DemandMetBy(kColumnLine, {Row, Column}, true), std::nullopt);
    EXPECT_EQ(DemandMetBy(kColumnLine, {Row, Column}, false), 1);
    EXPECT_EQ(DemandMetBy(kRowLine, {Any, Row}, false), 0);
    EXPECT_EQ(DemandMetBy(kRowLine, {Column}, false), std::nullopt);
}

TEST(BattleRules, ANumberStaysBelowTheCeilingAndTakesTheNearestFreeRow) {
    constexpr float kCeiling = 1000;
    // A box 100 high whose lower edge is at 500 for row 0 and 100 higher for each row. A share
    // below 1 makes it narrower, to cover only part of a number.
    const auto row = [](float rows, float share = 1) {
        return Box2{{0, 500 + 100 * rows}, {100 * share, 600 + 100 * rows}};
    };
    const Box2 high{{0, 950}, {100, 1050}};
    struct Case {
        const char* what;
        Box2 wanted;
        std::vector<Box2> shown;
        float shift;
    };
    const Case cases[] = {
        {"alone", row(0), {}, 0},
        {"beside another", row(0), {{{100, 500}, {200, 600}}}, 0},
        {"on another", row(0), {row(0)}, 100},
        {"on two", row(0), {row(0), row(1)}, -100},
        {"past the ceiling", high, {}, -50},
        {"past the ceiling and on another", high, {row(4)}, -150},
        {"where it covers least", row(0), {row(0), row(1), row(-1), row(-2), row(2, 0.5f)}, 200},
    };
    // On a tie the number moves up, as in "on another". For "on two" the free row below is nearer
    // than the one two rows up. In the last case rows -2 to 1 are fully covered, so it takes row
    // 2, which is half covered, although row 3 is free.
    for (const Case& test : cases) {
        EXPECT_EQ(RoomForNumber(test.wanted, test.shown, kCeiling), Vec2(0, test.shift)) << test.what;
    }
}

}  // namespace
}  // namespace gridhold
