/*
 * Has the pilot play a new player's whole journey in English and in Korean, each with its own seed
 * and an empty dataFolder.
 */
#include "pilot/journey.h"

#include "support/game_test.h"

namespace gridhold {
namespace {

using JourneyTest = GameTest;

TEST_F(JourneyTest, ANewPlayerGoesAllTheWayInEnglish) {
    EXPECT_TRUE(PlayJourney(Launch(PlayOptions{.dataFolder = {}, .seed = 1, .language = "eng"})));
}

TEST_F(JourneyTest, ANewPlayerGoesAllTheWayInKorean) {
    EXPECT_TRUE(PlayJourney(Launch(PlayOptions{.dataFolder = {}, .seed = 2, .language = "kor"})));
}

}  // namespace
}  // namespace gridhold
