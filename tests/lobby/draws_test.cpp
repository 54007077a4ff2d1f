// The draws and the destroy rewards, with every roll scripted: which ranges are asked for, in which order, and what
// the rolls at the edges of each table give.
#include "lobby/collection/draws.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/data/content.h"
#include "lobby/blocks/summon_kinds.h"
#include "lobby/collection/destroy_rewards.h"
#include "lobby/monsters/monster_hatch_slot.h"

namespace gridhold {
namespace {

using namespace ItemId;
using Items = std::vector<ItemData>;

struct Throw {
    int min;
    int max;
    int result;
};

// Fails unless exactly these rolls are taken.
class Dice {
public:
    explicit Dice(std::vector<Throw> script) : script_(std::move(script)) {}
    // The count is checked when the Dice dies. As a temporary in a call it lives to the end of the
    // full expression, so a roll left untaken fails just as an extra one does.
    ~Dice() { EXPECT_EQ(taken_, script_.size()); }

    // The Roll points back to this Dice, so it must not be called once the Dice is gone.
    operator Roll() {
        return [this](int min, int max) {
            // A roll past the end still counts, so the destructor reports it, but it gets min and
            // nothing is read beyond the script.
            if (taken_++ >= script_.size()) return min;
            const Throw& next = script_[taken_ - 1];
            EXPECT_EQ(std::pair(min, max), std::pair(next.min, next.max)) << "roll " << taken_;
            // A scripted result outside the range becomes its nearer end: 0 for 10800 to 16200
            // gives 10800.
            return std::clamp(next.result, min, max);
        };
    }

private:
    std::vector<Throw> script_;
    std::size_t taken_ = 0;
};

TEST(Draws, EveryOddsTableChangesExactlyAtItsBoundaries) {
    // Each number is the last roll that still gives its index.
    const std::vector normalGrades{7000, 9500, 9990, 10000};
    const std::vector rareGrades{6500, 9500, 9955, 9989, 9999, 10000};
    const std::pair<std::span<const int>, std::vector<int>> tables[] = {
        {kSummonKinds[0].gradeOdds, normalGrades},
        {kSummonKinds[1].gradeOdds, rareGrades},
        {OddsOfEgg(kNormalEgg).byGrade, normalGrades},
        {OddsOfEgg(kRareEgg).byGrade, rareGrades},
        {OddsOfEgg(kNormalEgg).byClass, {7500, 9750, 10000}},
        {OddsOfEgg(AttributeEgg(Attribute::Ground)).byClass, {6500, 9650, 9995, 10000}}};
    for (const auto& [odds, lastRolls] : tables) {
        // Both ends of each band are tried: rolls 1 and 7000 must give index 0, then 7001 and 9500
        // index 1. A band of a single roll, such as 10000 after 9999, is tried twice.
        for (int index = 0, first = 1; const int last : lastRolls) {
            for (const int roll : {first, last}) EXPECT_EQ(DrawIndex(odds, Dice({{1, 10000, roll}})), index) << roll;
            first = last + 1;
            ++index;
        }
    }
}

TEST(Draws, ABlockRollsItsGradeThenItsShapeThenItsAttribute) {
    const std::vector shapes{101, 302, 403};
    // Roll 7001 is the first that gives grade B. The shape is rolled as a place in the list, so
    // place 2 of three is 403.
    const BlockDraw draw = DrawBlock(kSummonKinds[0].gradeOdds, shapes, Dice({{1, 10000, 7001}, {0, 2, 2}, {0, 4, 3}}));
    EXPECT_THAT(draw, testing::FieldsAre(403, Attribute::Electric, Grade::B));
}

TEST(Draws, AnEggRollsAClassThenOneOfItsCandidatesThenAGrade) {
    std::vector<MonsterStatusData> table(4);
    std::vector<const MonsterStatusData*> rows;
    // The rows become Normal Water, Rare Fire, Rare Water and Rare Water. The table already has
    // its full size, so the pointers to its rows stay valid.
    for (MonsterStatusData& row : table) {
        row.classNum = rows.empty() ? MonsterClass::Normal : MonsterClass::Rare;
        row.attNum = rows.size() == 1 ? Attribute::Fire : Attribute::Water;
        rows.push_back(&row);
    }
    const int waterEgg = AttributeEgg(Attribute::Water);
    // All three Rare rows are candidates here, hence the range 0 to 2, and place 0 is rows[1].
    EXPECT_THAT(DrawMonster(kRareEgg, rows, Dice({{1, 10000, 6501}, {0, 2, 0}, {1, 10000, 10000}})),
                testing::FieldsAre(rows[1], Grade::SSS));
    // The water egg leaves out the Fire row, so two candidates remain and place 0 is now rows[2].
    EXPECT_THAT(DrawMonster(waterEgg, rows, Dice({{1, 10000, 6501}, {0, 1, 0}, {1, 10000, 1}})),
                testing::FieldsAre(rows[2], Grade::C));
    // Roll 10000 gives a class without a row in this table. The draw ends there with a null row
    // and rolls no grade.
    EXPECT_EQ(DrawMonster(waterEgg, rows, Dice({{1, 10000, 10000}})).row, nullptr);
}

TEST(Draws, FinishingAHatchCostsTwoGemsAMinuteAndTwoMore) {
    // Only whole minutes count: 3601 seconds are 60 minutes and cost 2 * 60 + 2 = 122, while 59
    // seconds are none and cost 2.
    for (const auto& [seconds, gems] : {std::pair{59, 2}, {60, 4}, {3601, 122}, {8 * 3600, 962}}) {
        EXPECT_EQ(HatchPrice(seconds), gems);
    }
}

Items BlockRewards(int grade, int level, std::vector<Throw> script) {
    return SetBlockDestroyReward({"101_0_1", grade, level, 0, {}}, Dice(std::move(script)));
}

Items MonsterRewards(int classNum, int grade, int level, std::vector<Throw> script) {
    MonsterInventoryData monster{"1_1", grade, level, 0, {}};
    monster.monsterStatusData.classNum = classNum;
    monster.monsterStatusData.attNum = Attribute::Wind;
    return SetMonsterDestroyReward(monster, Dice(std::move(script)));
}

TEST(DestroyRewards, LowGradesPassTheirGatesUpToTheBoundaryAndNoFurther) {
    for (const auto& [grade, k, gate, items] : {std::array{0, 1, 100, 1}, {1, 2, 200, 1}, {2, 4, 400, 5}}) {
        const Throw gold{100 * k, 150 * k, 150 * k};
        const Throw some{10 * k, 15 * k - 1, 10 * k};
        // A gate passes at its own value or below, and each pass brings one more roll, so two
        // passes make six rolls in all.
        EXPECT_EQ(BlockRewards(grade, 1, {gold, some, {1, 1000, gate}, some, {1, 1000, gate}, {1, 1000, 1}}),
                  (Items{{kGold, 150 * k}, {kExpSmall, 10 * k}, {kGem, 10 * k}, {kBlockGradeUp, items}}));
        // One above the gate misses both times, and neither follow-up roll is taken.
        EXPECT_EQ(BlockRewards(grade, 1, {gold, some, {1, 1000, gate + 1}, {1, 1000, gate + 1}}),
                  (Items{{kGold, 150 * k}, {kExpSmall, 10 * k}}));
    }
}

TEST(DestroyRewards, TheLevelChoosesTheExperienceItem) {
    const Throw some{120, 179, 120};
    // The experience item stands second in the rewards, right after the gold, hence the [1] below.
    for (const auto& [level, item] : {std::pair{29, 2001}, {30, 2002}, {60, 2003}, {149, 2004}, {199, 2005}}) {
        EXPECT_EQ(BlockRewards(Grade::S, level, {{1200, 1800, 1200}, some, some, {1, 1000, 1}})[1].id, item);
    }
}

TEST(DestroyRewards, TheBestTakeNoGatesAndTheLastRollChoosesTheirBonus) {
    const auto script = [](int bonus) {
        // At level 200 no experience is rolled or given, so three rolls are the whole script. The
        // zeros are raised to the lowest amounts, 10800 and 1080.
        return std::vector<Throw>{{10800, 16200, 0}, {1080, 1619, 0}, {1, 1000, bonus}};
    };
    for (const auto& [roll, id, count] : {std::array{600, 3001, 100}, {601, 4001, 6}, {900, 4001, 6}, {901, 4002, 6}}) {
        EXPECT_EQ(BlockRewards(Grade::SSS, 200, script(roll)), (Items{{kGold, 10800}, {kGem, 1080}, {id, count}}));
    }
    for (const auto& [roll, id, count] : {std::array{800, 3001, 100}, {801, 5001, 6}, {900, 5001, 6}, {901, 5005, 6}}) {
        // The script is the same as for a block: the ten evolution items come without a roll of
        // their own.
        EXPECT_EQ(MonsterRewards(MonsterClass::Legendary, Grade::SSS, 200, script(roll)),
                  (Items{{kGold, 10800}, {kMonsterEvolve, 10}, {kGem, 1080}, {id, count}}));
    }
}

TEST(DestroyRewards, AMonstersEvolutionGateComesBetweenExperienceAndGems) {
    for (const auto& [classNum, gate, count] : {std::array{0, 100, 1}, {1, 300, 1}, {2, 500, 3}}) {
        for (const int roll : {gate, gate + 1}) {
            Items expected{{kGold, 100}, {kExpSmall, 14}};
            if (roll == gate) expected.push_back({kMonsterEvolve, count});
            // The top roll misses the two gates that follow, so only the evolution gate can change
            // the result.
            const Throw miss{1, 1000, 1000};
            EXPECT_EQ(
                MonsterRewards(classNum, Grade::C, 1, {{100, 150, 100}, {10, 14, 14}, {1, 1000, roll}, miss, miss}),
                expected);
        }
    }
}

TEST(DestroyRewards, MergeInOrderOfFirstAppearance) {
    Items total{{kGold, 100}, {kExpSmall, 10}};
    // Gold adds up in place to 220, and the medium experience, new to the total, goes to the end
    // although it comes before the small one here.
    MergeRewards(total, {{kGold, 120}, {kExpMedium, 11}, {kExpSmall, 1}});
    EXPECT_EQ(total, (Items{{kGold, 220}, {kExpSmall, 11}, {kExpMedium, 11}}));
}

}  // namespace
}  // namespace gridhold
