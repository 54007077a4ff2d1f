// Every cell that a boss attack hurts shows the boss's warning first, for as long as the attack allows.
//
// A blast that reached past the cell it aimed at, a breath that swung wider than its lanes, a seed that burst as it
// landed on a block and a stinger that flew on to the last row each once hurt cells that no mark had shown.
#include "pilot/boss_warnings.h"

#include "support/game_test.h"

namespace gridhold {
namespace {

class BossWarningsTest : public GameTest {
protected:
    void ExpectEveryHurtCellMarkedBefore(std::string_view name) {
        const auto boss = std::ranges::find(WarnedBosses(), name, &WarnedBoss::name);
        ASSERT_NE(boss, WarnedBosses().end());
        Launch(RichAccount());
        for (const WarningTally& tally : AuditWarnings(*game, *boss, 2)) {
            SCOPED_TRACE(tally.attack);
            EXPECT_GT(tally.hurt, 0) << "in " << tally.turns << " turns";
            EXPECT_EQ(tally.unmarked, 0);
            EXPECT_EQ(tally.lapsed, 0);
            // These choose their cells in the frame in which they strike, and cannot mark them sooner.
            const bool strikesAtOnce = tally.attack == "tornado" || tally.attack == "theft";
            EXPECT_EQ(tally.atStrike, strikesAtOnce ? tally.hurt : 0);
        }
    }
};

TEST_F(BossWarningsTest, TheBatMarksTheWholeReachOfItsStorm) { ExpectEveryHurtCellMarkedBefore("bat"); }
TEST_F(BossWarningsTest, TheDragonMarksAllThatItsLobsBurstOver) { ExpectEveryHurtCellMarkedBefore("dragon"); }
TEST_F(BossWarningsTest, TheSnakeMarksTheWholeSwingOfItsBreath) { ExpectEveryHurtCellMarkedBefore("snake"); }
TEST_F(BossWarningsTest, TheHermitKingMarksItsShotsAndSpouts) { ExpectEveryHurtCellMarkedBefore("hermit king"); }
TEST_F(BossWarningsTest, ThePhantomMarksTheBurstsOfSoulsAndThrownBlocks) { ExpectEveryHurtCellMarkedBefore("phantom"); }
TEST_F(BossWarningsTest, TheStingMarksItsStingersToTheLastRow) { ExpectEveryHurtCellMarkedBefore("sting"); }
TEST_F(BossWarningsTest, TheSunflowerMarksAllThatASeedBurstsOver) { ExpectEveryHurtCellMarkedBefore("sunflower"); }

}  // namespace
}  // namespace gridhold
