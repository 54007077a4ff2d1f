/*
 * Plays the puzzle lesson in a running game and checks it from the player's side. One test goes by
 * touch from guest login to the result panel, one follows the lesson step by step to see that the
 * explanation covers no carried shape, and one leaves early and restarts. The last two enter
 * through StartLesson. How the lesson ended is read off the lobby's greeting: the victory text
 * after a cleared stage, the welcome text after an abandoned one.
 */
#include "engine/core/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "foundation/flow/scene_names.h"
#include "foundation/services/language_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "puzzle/board/shape_info.h"
#include "puzzle/board_fixture.h"
#include "puzzle/tutorial/puzzle_tuto_manager.h"

namespace gridhold {
namespace {

class Tutorial : public BoardFixture {
protected:
    // A new account on a device that has seen the intro, in the first stage's lesson.
    void StartLesson() {
        Launch(PreparedAccount{});
        Prefs::SetInt(GameManager::kTutoStepKey, 0);
        ASSERT_TRUE(game->UntilScene(SceneName::kPuzzle));
        ASSERT_TRUE(game->Until("the lesson", [] { return PuzzleManager::Instance()->isTuto; }));
    }

    // Whether a corner of a block of the carried shape is seen inside the explanation.
    static bool IsCarriedShapeUnderTheExplanation() {
        const Box2 explanation = ui::RectOf(*PuzzleTutoManager::Instance()->tutoExplainPop).CanvasBox();
        const Camera& camera = *Camera::Main();
        for (const ShapeBlock& part : Board().currentBlockInfo->ShapeBlocks) {
            const Vec3 half = part.trf->Scale() / 2.0f;
            // Four of a block's eight corners are tried, those with y = +1. With a scale of 1,
            // half is 0.5, so {-1, 1, -1} lies at the block's position plus (-0.5, 0.5, -0.5).
            for (const Vec3& corner : {Vec3{-1, 1, -1}, Vec3{1, 1, -1}, Vec3{-1, 1, 1}, Vec3{1, 1, 1}}) {
                const Vec3 seen = camera.WorldToScreenPoint(part.trf->Position() + corner * half);
                // The box is in canvas units, so the corner goes from world to screen to canvas
                // before the two are compared.
                if (explanation.Contains(ui::ScreenToCanvas(Vec2(seen)))) return true;
            }
        }
        return false;
    }

    bool ReadsTheVictoryGreeting() const { return game->Reads(LanguageManager::GetString("tuto_block_1")); }
    bool ReadsTheWelcome() const { return game->Reads(LanguageManager::GetString("tuto_block_welcome")); }
};

TEST_F(Tutorial, ANewPlayerGetsFromTheLaunchToTheResultPanelByTouch) {
    Launch().Until("GuestLogin");
    game->Wait(0.5);
    game->Tap("GuestLogin");
    game->Tap("PopupYes");
    ASSERT_TRUE(game->UntilScene(SceneName::kPuzzle, 90));
    game->Wait(0.5);
    EXPECT_FALSE(game->Sees("Refresh"));

    // The pictured finger moves, so its place is read twice, and the drag below repeats those two
    // points instead of a move known beforehand.
    const Vec2 fingerStart = game->CenterOf(*game->Find("Finger"));
    game->Wait(2.4);
    const Vec2 fingerEnd = game->CenterOf(*game->Find("Finger"));
    // A refused drop must leave cell (0, 1) still marked as designated.
    EXPECT_FALSE(Drop(0, 0, 1));
    EXPECT_EQ(Cell(0, 1).CurrentLook(), BoardCell::Look::Designated);
    game->Wait(0.3);
    game->Drag(fingerStart, fingerEnd, 0.8);
    game->Wait(0.5);
    EXPECT_EQ(BlockCount(), 4) << "copying the pictured finger places the shape";

    StagePlayer player(*game);
    ASSERT_TRUE(player.FollowTutorial());
    EXPECT_EQ(Stage().matchCount, 1);
    EXPECT_EQ(player.PlayToTheEnd(), StagePlayer::Outcome::Clear);
    game->Until("ResultPanel/Lobby");
    game->Wait(0.3);
    EXPECT_FALSE(game->Sees("AdBonus"));
    EXPECT_FALSE(game->CanTap("NextStage"));
    game->Tap("ResultPanel/Lobby");
    game->UntilScene(SceneName::kLobby);
    EXPECT_EQ(DataManager::Instance()->myPlayData.maxClearStage, 0);
    EXPECT_EQ(GameManager::UserGold(), 0);
    game->Wait(0.5);
    EXPECT_TRUE(ReadsTheVictoryGreeting());
}

TEST_F(Tutorial, TheExplanationHidesNoShapeOnItsWayToTheMarkedCells) {
    StartLesson();
    StagePlayer player(*game);
    int carried = 0;
    while (Stage().isTuto) {
        const auto isAsked = [this] { return game->CanTap("NextStep") || StagePlayer::MarkedMove(); };
        // Ends the test if the lesson stops asking for anything; the loop would otherwise go round
        // for as long as isTuto stays set.
        ASSERT_TRUE(game->Until("the lesson's next step", isAsked));
        game->Wait(0.3);
        const std::optional<Move> move = StagePlayer::MarkedMove();
        if (!move) {
            game->Tap("NextStep");
            continue;
        }
        ASSERT_TRUE(player.Carry(*move));
        // Has to come before Release, while the shape is still held.
        EXPECT_FALSE(IsCarriedShapeUnderTheExplanation()) << "shape " << carried;
        game->Release();
        ++carried;
    }
    // Guards against an empty pass: had no shape been carried, the check in the loop would never
    // have run.
    EXPECT_EQ(carried, 3);
}

TEST_F(Tutorial, ALessonLeftUnfinishedIsNotCalledAVictory) {
    StartLesson();
    game->Tap("Pause");
    game->Tap("PausePanel/Lobby");
    ASSERT_TRUE(game->UntilScene(SceneName::kLobby));
    game->Wait(0.5);
    EXPECT_TRUE(ReadsTheWelcome());
    EXPECT_FALSE(ReadsTheVictoryGreeting());

    // The same two checks after a restart show that the greeting does not hang on the state of the
    // earlier run.
    game->Restart();
    ASSERT_TRUE(game->UntilScene(SceneName::kLobby, 90));
    game->Wait(0.5);
    EXPECT_TRUE(ReadsTheWelcome());
    EXPECT_FALSE(ReadsTheVictoryGreeting());
}

}  // namespace
}  // namespace gridhold
