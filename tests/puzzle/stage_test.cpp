/*
 * Checks how a stage ends and what that does to the account: running out of moves, clearing,
 * losing, retrying and going on, besides the test and dungeon modes and whole seeded games. Tests
 * drive the scene through the stage manager and the buttons, then read the result from the live
 * account or from the stored file. The stored file shows whether a grant or a payment was really
 * kept. Time counts here, since countdowns, panels and advertisements need their seconds.
 */
#include "battle/player_manager.h"
#include "engine/core/prefs.h"
#include "engine/host/headless_host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "foundation/flow/scene_names.h"
#include "foundation/services/sound_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "pilot/faulty_backend.h"
#include "pilot/safety/accounts.h"
#include "pilot/stage/stage_run.h"
#include "puzzle/board_fixture.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/puzzle_scene.h"

namespace gridhold {
namespace {

class NoMove : public BoardFixture {
protected:
    // Only squares on offer, and room for one only in the top left corner.
    static void LeaveOneCorner() {
        // A chequered board leaves no square free, as each two by two area holds two filled cells.
        // The pattern spares the top left three by three, where the two blocks below leave only
        // the area from (0, 0) to (1, 1).
        PutWhere([](int row, int col) { return (row + col) % 2 == 0 && (row > 2 || col > 2); });
        Put(2, 1);
        Put(1, 2);
        for (int slot = 0; slot < 4; ++slot) Offer(slot, kSquare);
    }

    static void RunOutOfMoves() {
        LeaveOneCorner();
        // Takes the last place for a square, after which the check finds no shape that fits.
        Cell(0, 0).SetObstacle();
        Supply().CheckOnBoardShapeStatus();
    }
};

class StageEnd : public BoardFixture {
protected:
    static const UserPlayData& Mine() { return DataManager::Instance()->myPlayData; }

    static int Amount(const std::string& ids, const std::string& counts, int itemID) {
        const std::vector<ItemData> items = ItemsOf(ids, counts);
        const auto item = std::ranges::find(items, itemID, &ItemData::id);
        return item == items.end() ? 0 : item->itemCount;
    }
    static int FirstReward(int id) { return Amount(Row().fClearItemID, Row().fClearItemCnt, id); }
    static int RepeatReward(int id) { return Amount(Row().nClearItemID, Row().nClearItemCnt, id); }
    static const StageData& Row() { return *Stage().curStageData; }

    // The experience has to be set before GameClear grants it. The short wait after the panel
    // appears lets its buttons settle.
    void Clear(int exp = 0) {
        Stage().earnExp = exp;
        Stage().GameClear();
        game->Until("ResultPanel/Lobby");
        game->Wait(0.3);
    }

    UserPlayData Stored() {
        // Quitting first shows what was kept without any further play, so this has to be a test's
        // last use of the game.
        game->Quit();
        return ReadStoredAccount(game->DataFolder())->play;
    }

    // What the file holds, with the game still running.
    UserPlayData OnDisk() {
        // Brings the pending writes to the file, which would otherwise show an earlier account.
        game->Backend().Flush();
        return AccountOnDisk(game->DataFolder())->play;
    }
};

class Modes : public BoardFixture {
protected:
    void Open(int stage, PuzzleManager::PuzzleMode mode) {
        Launch(StarterAccount(stage)).UntilScene(SceneName::kLobby);
        GameManager::Instance()->currentStage = stage;
        SceneDefinition scene = PuzzleScene();
        scene.name = "OtherMode";
        // The normal scene is built first and only the mode changed afterwards. The mode is copied
        // into the function, as the registered scene outlives this call.
        scene.build = [mode](Object& root) {
            PuzzleScene().build(root);
            root.GetInChildren<PuzzleManager>()->gameMode = mode;
        };
        Scenes::Add(scene);
        Scenes::Load(scene.name);
        game->Frame();
    }
};

class Watch : public BoardFixture {};
class Display : public BoardFixture {};

TEST(Affinity, EachAttributeBeatsOneAndYieldsToOne) {
    constexpr float kTable[5][5] = {
        {1, .5, 1, 1.5, 1}, {1.5, 1, 1, 1, .5}, {1, 1, 1, .5, 1.5}, {.5, 1, 1.5, 1, 1}, {1, 1.5, .5, 1, 1}};
    // Goes one step past both ends of the five attributes. Unknown numbers on either side have to
    // give 1, without reading outside the table.
    for (int atk = -1; atk <= 5; ++atk) {
        for (int def = -1; def <= 5; ++def) {
            const bool known = atk >= 0 && atk < 5 && def >= 0 && def < 5;
            EXPECT_EQ(PuzzleManager::CheckSynastry(atk, def), known ? kTable[atk][def] : 1) << atk << " on " << def;
        }
    }
}

// ---- No move left

TEST_F(NoMove, TheCountdownEndsTheStageAfterThreeSecondsThatAPauseDoesNotCancel) {
    Begin();
    RunOutOfMoves();
    EXPECT_EQ(Slot(0).spawnerState, SpawnerState::Lock);
    // After 1.2 seconds 1.8 are left, shown as 2. The five paused seconds do not count, so the
    // next wait ends at 2.2 and only the last one passes 3.
    game->Wait(1.2);
    EXPECT_EQ(game->TextOf("Countdown"), "2");
    game->Tap("Pause");
    game->Wait(5);
    game->Tap("Resume");
    game->Wait(1);
    EXPECT_EQ(Stage().GameState(), PuzzleState::Unable);
    game->Wait(1);
    EXPECT_EQ(Stage().GameState(), PuzzleState::Over);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(game->Reads("No room for any shape"));
}

TEST_F(NoMove, TheCountdownStopsAsSoonAsAShapeFitsAgain) {
    Begin();
    RunOutOfMoves();
    EXPECT_FALSE(Drop(0, 0, 0));
    game->Wait(2);
    // Two seconds of the three are gone. The next wait runs well past the end, so a countdown that
    // went on would show.
    Cell(0, 0).DestroyObstacle();
    game->Wait(3);
    EXPECT_FALSE(game->Sees("Warning"));
    EXPECT_TRUE(Drop(0, 0, 0));
}

TEST_F(NoMove, IsNotDeclaredWhileAShapeThatBreaksALineIsStillLanding) {
    Begin();
    LeaveOneCorner();
    // Fills rows 0 and 1 from column 2 on. The square completes both rows, but until they break no
    // other square has room, and a check at that moment must not end the stage.
    PutWhere([](int row, int col) { return row < 2 && col > 1 && !Cell(row, col).IsPlaced(); });
    ASSERT_TRUE(Drop(0, 0, 0));
    Supply().CheckOnBoardShapeStatus();
    EXPECT_EQ(Stage().GameState(), PuzzleState::Start);
}

// ---- The display

TEST_F(Display, TheLastWaveTakesTheStarAwayButNotTheWavesNumber) {
    Begin();
    const PuzzleUIManager& display = *PuzzleUIManager::Instance();
    const int last = Stage().curStageData->totalWave;
    // With a single wave there would be no earlier one in which the star shows.
    ASSERT_GT(last, 1);
    while (Stage().currentWave < last - 1) Stage().LoadWaveInfo();
    EXPECT_TRUE(display.waveStarIcon->IsActive());
    Stage().LoadWaveInfo();
    EXPECT_FALSE(display.waveStarIcon->IsActive());
    EXPECT_TRUE(display.sliderWaveTMP->IsLive());
    EXPECT_EQ(display.sliderWaveTMP->GetText(), std::to_string(last));
}

// ---- The stage's ends

TEST_F(StageEnd, AFirstClearStoresBothRewardsTheStageAndTheEnergyOnce) {
    Begin(2);
    const int gems = FirstReward(ItemId::kGem);
    const int potions = FirstReward(ItemId::kExpSmall) + RepeatReward(ItemId::kExpSmall);
    Clear(400);
    // A second clear, a defeat and a pause all come after the end and are ignored; the stored
    // amounts show that the rewards were granted once.
    Stage().GameClear();
    Stage().GameOver();
    Stage().PauseGame();
    EXPECT_EQ(Stage().GameState(), PuzzleState::Clear);
    EXPECT_TRUE(game->Sees("result_first_clear/Item1002"));

    const UserPlayData stored = Stored();
    EXPECT_EQ(stored.maxClearStage, 2);
    EXPECT_EQ(stored.levelExp, 400);
    EXPECT_EQ(stored.energy, 60);
    EXPECT_EQ(stored.gem, gems);
    EXPECT_EQ(stored.ItemCount(ItemId::kExpSmall), potions);
}

TEST_F(StageEnd, AReplayGrantsOnlyTheRepeatRewardsAndTheAdvertisementDoublesThemAtOnce) {
    // This account has cleared stage 8, so stage 2 is a replay: no first reward, and the highest
    // stage stays 8.
    Begin(2, StarterAccount(9));
    const int gold = RepeatReward(ItemId::kGold);
    Clear();
    EXPECT_FALSE(game->Sees("result_first_clear"));
    game->Tap("AdBonus");
    game->Wait(5.2);
    game->Tap("AdClose");
    EXPECT_FALSE(game->Sees("AdBonus"));
    // The bonus button is gone after one use, and the account read next already holds twice the
    // gold.
    EXPECT_FALSE(game->Sees("result_bonus")) << "quitting now would no longer show that the grant does not wait";

    const UserPlayData stored = Stored();
    EXPECT_EQ(stored.maxClearStage, 8);
    EXPECT_EQ(stored.gem, 0);
    EXPECT_EQ(stored.coin, 2 * gold);
}

TEST_F(StageEnd, ThePanelShowsTheOneLevelThatWasGranted) {
    Begin();
    Stage().earnExp = 50'000;
    Stage().GameClear();
    game->Until("LevelUp/Continue");
    EXPECT_EQ(Mine().level, 2);
    EXPECT_EQ(game->TextOf("NewLevel"), "2");
    game->Wait(0.3);
    game->Tap("LevelUp/Continue");
    EXPECT_TRUE(game->Until("NextStage", 1.5));
}

TEST_F(StageEnd, TheFifthStartBringsAnAdvertisementAfterTheResult) {
    for (const int starts : {4, 5}) {
        Begin();
        // Set by hand in place of five real starts. At 4 nothing is shown and the count stays; at
        // 5 the advertisement comes and the count returns to 0.
        Prefs::SetInt(PuzzleManager::kPlayCountKey, starts);
        Stage().GameClear();
        game->Wait(3);
        EXPECT_EQ(game->Sees("AdSheet"), starts == 5);
        EXPECT_EQ(Prefs::GetInt(PuzzleManager::kPlayCountKey), starts % 5);
    }
}

TEST_F(StageEnd, TheNextStageCostsEnergyAndThereIsNoneAfterTheLast) {
    Begin(CONSTANTS::maxStage - 1);
    Clear();
    game->Tap("NextStage");
    ASSERT_TRUE(game->Until("StartPanel/Start"));
    EXPECT_EQ(Stage().currentStage, CONSTANTS::maxStage);
    EXPECT_EQ(Mine().energy, 50);
    // The payment must reach the file as the next stage opens and not only at its end.
    EXPECT_EQ(OnDisk().energy, 50);
    Clear();
    EXPECT_FALSE(game->CanTap("NextStage"));
}

TEST_F(StageEnd, ADefeatIsFinalAndRetryingNeedsEnergyAndLeavesTheMusicMuted) {
    PreparedAccount account = StarterAccount(1);
    // Enough for one retry at 10, which leaves 9; the second one has to be refused.
    account.play.energy = 19;
    Begin(1, account);
    SoundManager::Instance()->ChangeBgmVolume(0);
    const auto loseAndRetry = [this] {
        Stage().earnExp = 400;
        PlayerManager::Instance()->OnDamagedPlayer(2000);
        // Comes after the defeat and must not turn it into a clear, so experience and highest
        // stage stay 0.
        Stage().GameClear();
        game->Wait(6);
        if (game->CanTap("AdClose")) game->Tap("AdClose");
        game->Tap("GameOverPanel/Retry");
    };

    loseAndRetry();
    ASSERT_TRUE(game->Until("StartPanel/Start"));
    EXPECT_EQ(OnDisk().energy, 9);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(SoundManager::Instance()->bgmAudioSource->Volume(), 0);

    loseAndRetry();
    game->Tap("PopupOK");
    game->Tap("GameOverPanel/Lobby");
    game->UntilScene(SceneName::kLobby);
    EXPECT_EQ(Mine().energy, 9);
    EXPECT_EQ(Mine().levelExp, 0);
    EXPECT_EQ(Mine().maxClearStage, 0);
}

TEST_F(StageEnd, EachButtonThatStartsAStageTakesExactlyItsPriceAndOnceForTwoTapsInAFrame) {
    using enum TouchEvent::Phase;
    constexpr int kPrice = CONSTANTS::startEnergyPrice;
    const Action pause = [this] { game->Tap("Pause"); };
    const Action lose = [this] {
        PlayerManager::Instance()->OnDamagedPlayer(2000);
        game->Wait(6);
        if (game->CanTap("AdClose")) game->Tap("AdClose");
    };
    const Action clear = [this] { Clear(); };
    struct Case {
        const char* button;
        // Refers to one of the named actions above, which live until the cases are done.
        const Action& open;
        int stagesOn;  // from the one played
        int energy;
        int taps;  // in one frame
    };
    const Case cases[] = {
        {"PausePanel/Retry", pause, 0, kPrice, 1},
        {"GameOverPanel/Retry", lose, 0, kPrice, 1},
        {"NextStage", clear, 1, kPrice, 1},
        {"PausePanel/Retry", pause, 0, 3 * kPrice, 2},
        {"GameOverPanel/Retry", lose, 0, 3 * kPrice, 2},
        {"NextStage", clear, 1, 3 * kPrice, 2},
    };
    for (const Case& each : cases) {
        const std::string what =
            fmt::format("{} with {} energy, {} taps in a frame", each.button, each.energy, each.taps);
        Begin();
        each.open();
        ASSERT_TRUE(game->Until(each.button)) << what;
        // Only now, as a clear gives energy back.
        GameManager::SetUserEnergy(each.energy);
        const Vec2 button = game->CenterOf(*game->Find(each.button));
        // Both taps reach the host before the single frame that handles them. With energy for
        // three starts the second could be paid as well, so only the price of one may be gone.
        for (int tap = 0; tap < each.taps; ++tap) {
            for (const TouchEvent::Phase phase : {Down, Up}) game->Host().Touch(phase, button);
        }
        game->Frame();
        EXPECT_TRUE(game->Until("StartPanel/Start")) << what;
        EXPECT_EQ(Stage().currentStage, 1 + each.stagesOn) << what;
        EXPECT_EQ(Mine().energy, each.energy - kPrice) << what;
    }
}

// ---- The other modes

TEST_F(Modes, ATestStageGoesStraightToItsBossAndGrantsNothing) {
    constexpr int kBossStage = 3;
    Open(kBossStage, PuzzleManager::PuzzleMode::Test);
    // Set after the scene has loaded but before the start button appears, which takes between 1.8
    // and 2.5 seconds.
    Stage().isTestBoss = true;
    game->Wait(1.8);
    EXPECT_FALSE(game->Sees("StartPanel/Start"));
    game->Wait(0.7);
    game->Tap("StartPanel/Start");
    game->Wait(3);
    const EnemyManager& enemies = *EnemyManager::Instance();
    EXPECT_EQ(enemies.curStageInsCount, 0);
    ASSERT_EQ(enemies.livingEnemyList.size(), 1U);

    Kill(*enemies.livingEnemyList[0]);
    EXPECT_TRUE(game->Until("ResultPanel/Lobby"));
    EXPECT_EQ(DataManager::Instance()->myPlayData.levelExp, 0);
    EXPECT_EQ(Prefs::GetInt(PuzzleManager::kPlayCountKey), 0);
}

TEST_F(Modes, ADungeonStartsNothingAndCanBeLeft) {
    Open(1, PuzzleManager::PuzzleMode::Dungeon);
    game->Wait(3);
    EXPECT_THAT(Board().boardGrid, testing::IsEmpty());
    game->Tap("Pause");
    game->Wait(0.3);
    game->Tap("PausePanel/Lobby");
    EXPECT_TRUE(game->UntilScene(SceneName::kLobby));
}

// ---- Whole games

TEST(Stages, TheSameSeedPlaysTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        constexpr int kBossStage = 3;
        PlayOptions options;
        options.seed = seed;
        ReportLine line = PlayStage(kBossStage, {}, options);
        // Measured time differs from run to run, so it is removed before the reports are compared.
        std::erase_if(line, [](const ReportField& field) { return field.name == "cpuSeconds"; });
        return JsonText(line);
    };
    const std::string first = play(7);
    EXPECT_THAT(first, testing::HasSubstr(R"("result":"clear")"));
    EXPECT_EQ(NumberIn(first, "faults"), 0);
    EXPECT_NE(play(8), first);
    // Seed 7 is played again after a game with seed 8, so anything left over from that game would
    // show as a difference.
    EXPECT_EQ(play(7), first);
}

TEST_F(Watch, NoticesACellAndAPoolThatDisagreeWithABlock) {
    Begin();
    Block& block = Put(0, 0);
    // The block stands on (0, 0), so this second cell claims a block that is not its own.
    Cell(0, 1).placeBlock = &block;
    // Two entries for a block that is still on the board cause two faults at once: a double entry,
    // and one in the pool while in play.
    Supply().blockQueueDic[0].assign(2, &block);
    game->Frame();
    for (const char* breach : {"stands on another cell", "in its pool twice", "in its pool and in play"}) {
        EXPECT_TRUE(game->TakeFault(breach)) << breach;
    }
}

}  // namespace
}  // namespace gridhold
