// Short rounds of the pilot's monkey, crash and mutate commands, and what the player is told when a save goes wrong.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/prefs.h"
#include "engine/host/headless_host.h"
#include "engine/ui/ui.h"
#include "foundation/store/data_manager.h"
#include "foundation/widgets/widgets.h"
#include "lobby/windows/daily.h"
#include "pilot/faulty_backend.h"
#include "pilot/safety/accounts.h"
#include "pilot/safety/crash_run.h"
#include "pilot/safety/errands.h"
#include "pilot/safety/monkey.h"
#include "pilot/safety/monkey_run.h"
#include "pilot/safety/mutate_run.h"
#include "pilot/safety/way_home.h"
#include "platform/backend/local_backend.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

using testing::HasSubstr;

constexpr const char* kNoFaults = R"("faults":0)";

class SafetyTest : public GameTest {
protected:
    static DataManager& Data() { return *DataManager::Instance(); }

    // The full disk refuses every write of this process, so what the game was still writing lands first: a
    // preference or a save on its way would otherwise fail with it, and be announced over what the test looks for.
    FullDisk FillDisk() const {
        SettleWrites();
        return {};
    }
    void SettleWrites() const {
        ASSERT_TRUE(game->Backend().Flush());
        ASSERT_TRUE(Prefs::Flush());
    }

    TemporaryFolder folder;
    const std::filesystem::path saveFile = folder.Path() / LocalBackend::kSaveFile;
};

std::string Sitting(std::uint64_t seed, double seconds) {
    std::vector<std::string> reached;
    const std::string line = JsonText(PlaySitting(seed, seconds, reached));
    return line + fmt::to_string(fmt::join(reached, "\n"));
}

TEST(MonkeyTest, ASittingInTheLobbyFindsNothingAndRepeats) {
    const std::string sitting = Sitting(1, 20);
    EXPECT_THAT(sitting, HasSubstr(kNoFaults));
    EXPECT_EQ(Sitting(1, 20), sitting);
}

TEST(MonkeyTest, ASittingInAStageFindsNothing) {
    EXPECT_THAT(Sitting(2, 20), AllOf(HasSubstr(kNoFaults), HasSubstr("scenes PuzzleScene")));
}

TEST(MonkeyTest, ASittingFromTheTitleFindsNothing) { EXPECT_THAT(Sitting(6, 15), HasSubstr(kNoFaults)); }

TEST_F(SafetyTest, TheMonkeyNoticesWhatItIsThereToNotice) {
    const std::pair<const char*, Action> sabotages[] = {
        {"negative", [] { Data().ConsumeOneItem(ItemId::kGem, 1'000'000); }},
        {"block deck", [] { Data().myBlockData.userDeckBlock[1] = "101_1_0"; }},
        {"monster deck", [] { Data().myMonsterData.userDeckMonster[1] = "70_0/70_0"; }},
        {"differ from memory: itemList",
         [] {
             Data().EarnItem({{ItemId::kNormalEgg, 1}});
         }},
        {"tiles differ", [] { ++Data().myBlockData.userBlock[0].level; }},
        {"no way home", [] { ui::Build(SceneRoot(), ui::Screen(theme::kServiceLayer, theme::Dim())); }},
    };
    Monkey monkey(OpenLobby(), 1);
    for (const auto& [complaint, sabotage] : sabotages) {
        sabotage();
        game->Frame();
        monkey.GoHomeAndCheck();
        EXPECT_TRUE(game->TakeFault(complaint)) << complaint;
        game->TakeFault("");
    }
}

// A control that is renamed would otherwise leave the long runs shallow, and still green.
TEST_F(SafetyTest, EveryErrandCanBeDone) {
    OpenLobby();
    Random dice(1);
    for (const Errand& errand : Errands()) {
        bool done = false;
        for (int tries = 0; tries < 5 && !done; ++tries)
            done = FindWayHome(*game, dice) && RunErrand(*game, errand, dice);
        EXPECT_TRUE(done) << errand.name;
    }
}

TEST_F(SafetyTest, ADoubleTapWithinOneFramePaysForOneStage) {
    OpenLobby().Tap("tab_stage");
    const Vec2 button = game->CenterOf(*game->Find("stage_start"));
    using enum TouchEvent::Phase;
    for (const TouchEvent::Phase phase : {Down, Up, Down, Up}) game->Host().Touch(phase, button);
    game->Frame();
    EXPECT_EQ(Data().myPlayData.energy, RichAccount().play.energy - CONSTANTS::startEnergyPrice);
}

TEST(CrashTest, KillsLeaveTheEndOfAFrame) {
    EXPECT_THAT(JsonText(PlayCrashRounds(1, 3)), AllOf(HasSubstr(kNoFaults), HasSubstr(R"("kills":3)")));
}

TEST(MutateTest, OneSpoiltThingOfEachKind) {
    for (const int seed : {0, 10, 13, 16, 18, 19}) EXPECT_THAT(JsonText(PlayMutations(seed, 1)), HasSubstr(kNoFaults));
}

TEST_F(SafetyTest, ASaveThatIsRefusedIsNamedOnScreenWithTheCauseAndLeftAlone) {
    const auto expectRefusal = [this](const char* cause) {
        const std::string before = *ReadFile(saveFile);
        Launch(PlayOptions{.dataFolder = folder.Path()}).Until("PopupOK", 1);
        game->Wait(0.3);
        EXPECT_TRUE(game->Reads(saveFile.string() + ": " + cause)) << cause;
        game->CheckScreen();
        game->Tap("PopupOK");
        EXPECT_TRUE(Application::IsQuitting());
        TearDown();
        EXPECT_EQ(*ReadFile(saveFile), before);
    };
    ASSERT_TRUE(WritePreparedAccount(folder.Path(), {}));
    {
        LocalBackend firstCopy({folder.Path()});
        ASSERT_TRUE(firstCopy.Initialize().IsSuccess());
        expectRefusal("another copy of the game has it open");
    }
    SQLite::Database(saveFile.string(), SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 99");
    expectRefusal("it was written by a newer version");
    ASSERT_TRUE(ReplaceFile(saveFile, std::string(4096, 'x')));
    expectRefusal("file is not a database");
}

TEST_F(SafetyTest, ADiskThatFillsUpIsAnnouncedOnceAndLosesNothing) {
    OpenLobby(RichAccount(), {.dataFolder = folder.Path()});
    bool announced = false;
    bool announcedAgain = false;
    {
        const FullDisk full = FillDisk();
        const auto spend = [this] {
            Data().ConsumeOneItem(ItemId::kGem, 1);
            game->Backend().Flush();
            game->Wait(0.3);
            return game->Reads(saveFile.string());
        };
        announced = spend();
        game->Tap("PopupOK");
        announcedAgain = spend();
    }
    EXPECT_TRUE(announced);
    EXPECT_FALSE(announcedAgain);
    EXPECT_TRUE(game->TakeFault("kept in memory"));

    game->Quit();
    EXPECT_EQ(ReadStoredAccount(folder.Path())->play.gem, RichAccount().play.gem - 2);
}

// The check-in's gold, its receipt and the device's mark, whatever cuts the game off.
class CheckInTest : public SafetyTest {
protected:
    static constexpr const char* kMark = R"("Daily": 1)";

    std::string Gold() const { return game->TextOf("Gold"); }
    bool Marked() const {
        const Result<std::string> prefs = ReadFile(folder.Path() / Prefs::kFile);
        return prefs && prefs->find(kMark) != std::string::npos;
    }
    int StoredGold() const { return ReadStoredAccount(folder.Path())->play.coin; }
    int StoredReceipts() const {
        SQLite::Database db(saveFile.string());
        return db.execAndGet("SELECT count(*) FROM cells WHERE column_name = 'receipt_daily'").getInt();
    }

    void OpenDaily() {
        OpenLobby({{.coin = 0, .maxClearStage = 3}}, {.dataFolder = folder.Path()});
        // Each way of refusing the writes below must meet only those.
        SettleWrites();
        game->Tap("daily");
    }
    // Frames until this long has passed on the game's clock and on the wall's, where the saves are retried.
    void PassRealTime(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        game->Wait(seconds);
        while (std::chrono::steady_clock::now() < end) game->Frame();
    }
    // Frames until the condition holds, for what the saves' own thread decides; false after ten seconds of wall time.
    bool UntilInRealTime(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < end) game->Frame();
        return condition();
    }
    void StartAgain() {
        game->Launch();
        game->UntilScene("Lobby");
        game->Wait(0.5);
    }
    // In this sitting: signs out in Settings and in to another account.
    void SignInAs(const char* profile) {
        for (const char* control : {"settings", "logout_button", "PopupYes", "GoogleLogin", profile}) {
            ASSERT_TRUE(game->Until(control) && game->Tap(control)) << control;
        }
        ASSERT_TRUE(game->UntilScene("Lobby"));
        game->Wait(0.5);
    }
    // The gift is offered again or shown as taken, and a check-in pays only what is still owed: the device is paid
    // once in all, whoever is signed in.
    void CheckInAgain(bool offered) {
        const int before = std::stoi(Gold());
        game->Tap("daily");
        EXPECT_NE(game->Sees("Checked"), offered);
        game->Tap("daily_check");
        PassRealTime(0.2);
        const int paid = offered ? DailyUIHandler::kGift : 0;
        EXPECT_EQ(Gold(), std::to_string(before + paid));
        game->Quit();
        EXPECT_EQ(StoredGold(), before + paid);
        EXPECT_EQ(StoredReceipts(), 1);
        EXPECT_TRUE(Marked());
    }
};

TEST_F(CheckInTest, OnAFullDiskIsPaidOnceThereIsRoomAndNeverAgain) {
    OpenDaily();
    {
        const FullDisk full = FillDisk();
        game->Tap("daily_check");
        PassRealTime(1.5);
        EXPECT_TRUE(game->Reads("Progress cannot be saved now"));
        EXPECT_TRUE(game->Reads(Prefs::kFile) || game->Reads(saveFile.string()));
    }
    game->TakeFault("preferences are kept in memory");
    EXPECT_TRUE(game->TakeFault("Progress is kept in memory"));
    game->Tap("PopupOK");
    EXPECT_EQ(Gold(), "10");
    EXPECT_TRUE(UntilInRealTime([] { return Prefs::GetInt("Daily") == 1; }));
    game->Quit();
    EXPECT_EQ(StoredGold(), 10);
    EXPECT_TRUE(Marked());
    StartAgain();
    CheckInAgain(false);
}

// A quit that the saves do not survive gives the gift back, even where the preferences are written as the game
// ends; one that the preferences do not survive leaves the receipt to say that the gold was paid.
TEST_F(CheckInTest, CutOffByAQuitIsPaidExactlyOnce) {
    enum class Refusal { FullDisk, Saves, Preferences };
    for (const Refusal refusal : {Refusal::FullDisk, Refusal::Saves, Refusal::Preferences}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        OpenDaily();
        {
            std::optional<FullDisk> full;
            std::optional<SQLite::Database> other;
            const std::filesystem::path draft = folder.Path() / (std::string(Prefs::kFile) + ".new");
            if (refusal == Refusal::FullDisk) full.emplace();
            if (refusal == Refusal::Saves) {
                // Another connection that holds the write lock refuses every commit, and no other file.
                other.emplace(saveFile.string(), SQLite::OPEN_READWRITE);
                other->exec("BEGIN IMMEDIATE");
            }
            if (refusal == Refusal::Preferences) std::filesystem::create_directory(draft);
            // Each refusal is announced; a second check-in after the notice pays nothing more.
            game->Tap("daily_check");
            ASSERT_TRUE(UntilInRealTime([this] { return game->CanTap("PopupOK"); }));
            // Once it has opened, as a player would; a tap while it grows can miss.
            game->Wait(theme::kOpenSeconds);
            game->Tap("PopupOK");
            game->Tap("daily_check");
            PassRealTime(0.3);
            EXPECT_EQ(Gold(), "10");
            game->Quit();
            game->TakeFault("kept in memory");
            game->TakeFault("could not be saved");
            std::filesystem::remove(draft);
        }
        const bool paid = refusal == Refusal::Preferences;
        EXPECT_EQ(StoredGold(), paid ? 10 : 0);
        EXPECT_EQ(StoredReceipts(), paid ? 1 : 0);
        EXPECT_FALSE(Marked());
        StartAgain();
        CheckInAgain(!paid);
        TearDown();
    }
}

// What a kill between the commit and the preferences leaves: the receipt is stored and the device is not marked. The
// load marks it, before anyone opens the daily window.
TEST_F(CheckInTest, CutOffBeforeTheMarkPaysNoOtherAccountOnTheDevice) {
    OpenDaily();
    game->Tap("daily_check");
    PassRealTime(0.2);
    game->Quit();
    const std::filesystem::path prefsFile = folder.Path() / Prefs::kFile;
    nlohmann::json prefs = nlohmann::json::parse(*ReadFile(prefsFile));
    ASSERT_EQ(prefs.erase(DataManager::kDailyKey), 1U);
    ASSERT_TRUE(ReplaceFile(prefsFile, prefs.dump(2)));

    StartAgain();
    SignInAs("Profile#1");
    CheckInAgain(false);
}

// A refused save pays nothing that lasts and leaves the device unmarked: the gift is offered again at the next start,
// or to the next account of the same sitting, which holds none of the first one's receipts.
TEST_F(CheckInTest, RefusedByTheBackEndIsOfferedAgain) {
    for (const bool sameSitting : {false, true}) {
        SCOPED_TRACE(sameSitting ? "another account" : "the next start");
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        OpenDaily();
        game->Backend().Fail(BackendOp::Update);
        game->Tap("daily_check");
        PassRealTime(0.3);
        EXPECT_EQ(Gold(), "10");
        EXPECT_NE(Prefs::GetInt(DataManager::kDailyKey), 1);
        game->Backend().Heal();
        if (sameSitting) {
            game->Tap("Daily/Close");
            SignInAs("Profile#1");
        } else {
            game->Quit();
            EXPECT_FALSE(Marked());
            EXPECT_EQ(StoredGold(), 0);
            EXPECT_EQ(StoredReceipts(), 0);
            StartAgain();
        }
        CheckInAgain(true);
        TearDown();
    }
}

// The gold of a refused check-in stays in memory, so the next save of gold stores it: its receipt goes with it.
TEST_F(CheckInTest, RefusedAndThenSavedWithTheNextGoldIsPaidOnce) {
    OpenDaily();
    game->Backend().Fail(BackendOp::Update);
    game->Tap("daily_check");
    PassRealTime(0.3);
    game->Backend().Heal();
    DataManager::Instance()->SaveCoin();  // as any later change of gold does
    PassRealTime(0.3);
    game->Quit();
    EXPECT_EQ(StoredGold(), 10);
    EXPECT_EQ(StoredReceipts(), 1);
    StartAgain();
    CheckInAgain(false);
}

TEST_F(SafetyTest, ASignInThatTheDiskRefusesSaysWhy) {
    Launch(PlayOptions{.dataFolder = folder.Path()}).Until("GuestLogin");
    game->Wait(1);
    game->Tap("GuestLogin");
    {
        const FullDisk full = FillDisk();
        game->Tap("PopupYes");
    }
    EXPECT_TRUE(game->Reads((folder.Path() / LocalBackend::kTokenFile).string()));
    game->Tap("PopupOK");
    EXPECT_TRUE(game->Until("GuestLogin"));
}

}  // namespace
}  // namespace gridhold
