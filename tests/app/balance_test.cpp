/*
 * Compares the shipped stage table line by line with the generator's output, checks that
 * consecutive stages vary, and has the pilot play a new account up to stage 6.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/core/resources.h"
#include "foundation/data/content_reader.h"
#include "pilot/campaign/campaign.h"
#include "stages/stage_table.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

TEST(StageTable, IsWhatTheGeneratorWrites) {
    const Result<std::string> generated = stages::StageTableText();
    ASSERT_TRUE(generated) << generated.Error().message;
    const std::vector<std::string> expected = Split(*generated, '\n');
    const std::vector<std::string> shipped = Split(*Resources::Read(ContentFile::kStages), '\n');
    // The counts are compared first, so that the loop can index both lists. It stops at the first
    // line that differs.
    ASSERT_EQ(shipped.size(), expected.size());
    for (size_t i = 0; i < shipped.size(); ++i) ASSERT_EQ(shipped[i], expected[i]) << "run gridhold-stages";
}

TEST(StageTable, NeighboursDifferInTheirEnemiesAndTheirShapes) {
    const DataTable& table = Content().dataTable;
    // Starts at 2 because each stage is compared with the one before it. Both rows are
    // dereferenced, so every stage from 1 to maxStage needs a row.
    for (int stage = 2; stage <= CONSTANTS::maxStage; ++stage) {
        const StageData& row = *table.GetStageData(stage);
        const StageData& before = *table.GetStageData(stage - 1);
        EXPECT_NE(row.sMonID, before.sMonID) << stage;
        EXPECT_NE(row.sBlockID, before.sBlockID) << stage;
    }
}

using CampaignTest = GameTest;

// The sixth stage is on another map, which changes the deck.
TEST_F(CampaignTest, ANewAccountGrowsThroughTheFirstChapter) {
    const CampaignResult result = PlayCampaign(Launch(PlayOptions{}), 6);
    EXPECT_EQ(result.highestStage, 6);
}

}  // namespace
}  // namespace gridhold
