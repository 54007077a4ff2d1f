/*
 * Runs the data store against a real save file in a temporary folder and checks what survives
 * loading, saving, faults and account changes. Prepare writes an account while the game is closed,
 * Open builds the backend, host, scenes and store and signs in, Load asks for the rows, and Stored
 * quits and reads the file back. FaultyBackend makes chosen operations fail or come late. Each
 * Open builds a new one, so faults have to be set after Open and before the call they are meant
 * for.
 */
#include "foundation/store/data_manager.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/host/headless_host.h"
#include "engine/ui/text.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/store/game_manager.h"
#include "pilot/faulty_backend.h"
#include "pilot/prepared_account.h"
#include "pilot/temporary_folder.h"
#include "platform/backend/local_backend.h"

namespace gridhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace PlayerTable;
using namespace ItemId;
using namespace std::chrono_literals;

// The data store on a real save file, with as little of the game around it as it needs.
class DataManagerTest : public testing::Test {
protected:
    DataManagerTest() {
        Log::SetListener([this](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    }
    ~DataManagerTest() override {
        // Closing may still log, and the listener writes to `errors`, so the game goes first and
        // the listener after it.
        Close();
        Log::SetListener({});
    }

    void Prepare(const PreparedAccount& account) {
        Close();
        ASSERT_TRUE(WritePreparedAccount(folder.Path(), account));
    }

    // Starts the game and signs in, short of loading.
    void Open() {
        Close();
        errors = starts = 0;
        // The backend comes before the host and the store, because the poll handler and the store
        // both refer to it.
        backend.emplace(std::make_unique<LocalBackend>(LocalBackendSettings{folder.Path()}));
        host.emplace(Device{.dataFolder = folder.Path()});
        Engine::Get().polling.Connect([this] { backend->Poll(); });
        Scenes::Add({"Title_New", [](Object&) {}, {}});
        Scenes::Add({"Lobby", [](Object& root) { root.AddChild("state").Add<GameManager>(); }, {}});
        SceneRoot().AddChild("texts").Add<LanguageManager>();
        PopupManager::Create();
        SceneRoot().AddChild("store").Add<DataManager>(*backend).loaded.Connect([this] { ++starts; });
        backend->Initialize();
        backend->Call({BackendOp::GuestLogin});
    }

    void Load() {
        Store().LoadTotalData();
        // Answers arrive when the backend is polled, so some frames have to pass before the result
        // of a load shows.
        host->RunFor(0.1);
    }

    void Play(const PreparedAccount& account = {}) {
        Prepare(account);
        Open();
        Load();
    }

    void Enter(const char* scene) {
        Scenes::Load(scene);
        host->RunFor(0.1);
    }

    void Close() {
        // The host goes first, since the objects it runs still poll the backend or hold a
        // reference to it.
        host.reset();
        backend.reset();
    }

    // Quits, and reads what is on disk.
    PreparedAccount Stored() {
        // The store goes away with the game here, so anything to compare with has to be copied
        // beforehand, as Memory() does.
        Close();
        const Result<PreparedAccount> account = ReadStoredAccount(folder.Path());
        EXPECT_TRUE(account) << account.Error().message;
        // A failed read returns the starter account, which some tests expect, so the failure is
        // reported by the EXPECT above.
        return account ? *account : PreparedAccount{};
    }

    static DataManager& Store() { return *DataManager::Instance(); }
    static PopupManager& Popup() { return *PopupManager::Instance(); }
    static bool PopupSays(const char* key) {
        return Popup().IsOn() && Popup().content->GetText() == LanguageManager::GetString(key);
    }
    static PreparedAccount Memory() { return {Store().myPlayData, Store().myBlockData, Store().myMonsterData}; }
    SQLite::Database File() const {
        // Without the create flag, opening throws if there is no save file, so an account has to
        // be on disk already.
        return {(folder.Path() / LocalBackend::kSaveFile).string(), SQLite::OPEN_READWRITE};
    }

    void SetCell(const std::string& column, const std::string& json) const {
        SQLite::Database db = File();
        SQLite::Statement update(db, "UPDATE cells SET json = ? WHERE column_name = ?");
        update.bind(1, json);
        update.bind(2, column);
        ASSERT_EQ(update.exec(), 1);
    }

    TemporaryFolder folder;
    std::optional<FaultyBackend> backend;
    std::optional<HeadlessHost> host;
    int errors = 0;
    int starts = 0;
};

TEST_F(DataManagerTest, ANewAccountStartsWithTheStarterSet) {
    Open();
    Store().InsertTotalData();
    Load();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Store().loginType, "customSignUp");
    EXPECT_THAT(backend->Call({BackendOp::Read, kApp}).body, HasSubstr(Store().lastLoginTime));

    const PreparedAccount stored = Stored();
    EXPECT_EQ(stored, PreparedAccount{});
    const auto cell = [&](const std::string& column) {
        return File().execAndGet("SELECT json FROM cells WHERE column_name = '" + column + "'").getString();
    };
    // The raw JSON is pinned too, since a change of names or formats made to both writing and
    // reading would still pass the comparison above.
    EXPECT_EQ(cell("maxBlockCnt"), "80");
    EXPECT_THAT(cell("userMonster"),
                HasSubstr(R"([{"userMonID":"70_0","gradeNum":0,"level":1,"curExp":0,"isTrade":false},)"));
    EXPECT_THAT(cell("monHatchTime"), HasSubstr(R"([{"eggID":-1,"hatchStartTime":"0","hatchAdTime":"0"},)"));
}

TEST_F(DataManagerTest, EverySaveReadsBackEqualAfterARestart) {
    Play();
    PreparedAccount next = RichAccount();
    next.play.maxBlockInventoryCount = 120;
    next.play.maxMonsterInventoryCount = 100;
    next.play.blockDeckGroupCount = 3;
    next.play.monsterDeckGroupCount = 4;
    // The deck lists get the lengths of the group counts above, because loading pads decks to the
    // count and the accounts would then differ.
    next.blocks.userDeckBlock.resize(3, next.blocks.userDeckBlock[0]);
    next.monsters.userDeckMonster.resize(4, "70_0/empty");
    next.monsters.monHatchData[1] = {kRareEgg, Store().GetCurrentServerTime()};
    DataManager& store = Store();
    // This changes memory only. The file still holds the starter account, so a column that its
    // save does not write shows up as a difference after the restart.
    std::tie(store.myPlayData, store.myBlockData, store.myMonsterData) =
        std::tie(next.play, next.blocks, next.monsters);

    using D = DataManager;
    for (const auto save : {&D::SaveCoin, &D::SaveEnergy, &D::SaveUserBlockIndex, &D::SaveUserBlockInventory,
                            &D::SaveUserMonsterInventory, &D::SaveUserBlockDeckCount, &D::SaveUserMonsterDeckCount,
                            &D::SaveUserItemList, &D::SaveUserBlockData, &D::SaveBlockDeck, &D::SaveMonsterDeck,
                            &D::SaveMonsterHatchData, &D::SaveUserEnergyChargeTime}) {
        (store.*save)();
    }
    store.SaveGem();
    store.SaveMaxEnergy(2);
    store.SaveStageClear(61);
    store.SaveUserLevel(25);
    store.SaveUserExp(7);
    store.SaveUserFreeNormalSummonTime();
    store.SaveUserFreeHighSummonTime();
    store.GetMonsterData(Grade::B, 1, store.dataTable.monStatDataDic.at(2));
    store.SaveEarnMonsterData(2);
    host->RunFor(0.1);
    EXPECT_EQ(store.myMonsterData.monCollection.back(), 2);

    const PreparedAccount saved = Memory();
    Open();
    Load();
    EXPECT_EQ(Memory(), saved);
    EXPECT_EQ(errors, 0);
}

TEST_F(DataManagerTest, TheGameWaitsForAllThreeRowsAndSavesNothingMeanwhile) {
    for (const char* late : {kPlay, kBlocks, kMonsters}) {
        Prepare(RichAccount());
        Open();
        // By the end of Load two rows have arrived and the third has not. If the saves below went
        // through now, they could put default values over the stored ones.
        backend->Delay(BackendOp::Read, 60, late);
        Load();
        EXPECT_EQ(starts, 0);
        Store().SaveCoin();
        Store().SaveUserBlockData();
        Store().SaveUserMonsterData();
        host->RunFor(1);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(Stored(), RichAccount());
    }
}

TEST_F(DataManagerTest, AFailedReadStartsNothingAndLosesNothing) {
    for (const char* failing : {kPlay, kBlocks, kMonsters}) {
        Prepare(RichAccount());
        Open();
        backend->Fail(BackendOp::Read, 1, failing);
        Load();
        EXPECT_EQ(starts, 0);
        EXPECT_TRUE(PopupSays("network_error"));
        // A save after a failed load must not reach the file, since memory does not hold the
        // stored blocks.
        Store().SaveUserBlockData();
        EXPECT_EQ(Stored(), RichAccount());
    }
}

TEST_F(DataManagerTest, MissingRowsAndColumnsAreMade) {
    PreparedAccount account = RichAccount();
    account.play.energyChargeTime = "2030-01-01T00:00:00.000Z";
    Prepare(account);
    File().exec("DELETE FROM cells WHERE table_name = 'USER_BLOCK_DATA' OR column_name LIKE '%Time'");
    Open();
    // The first load cannot create the block row and gives up. The fault is used up by then, so
    // the second load succeeds.
    backend->Fail(BackendOp::Insert, 1, kBlocks);
    Load();
    EXPECT_EQ(starts, 0) << "a row that cannot be made is not asked for without end";
    Load();
    EXPECT_EQ(starts, 1);

    account = RichAccount();
    account.blocks = StarterBlocks();
    EXPECT_EQ(Stored(), account);
    EXPECT_EQ(File().execAndGet("SELECT count(*) FROM cells WHERE column_name LIKE '%Time'").getInt(), 5);

    SetCell("monHatchTime", R"([{"eggID":0,"hatchStartTime":"0","hatchAdTime":"0"}])");
    const auto slots = Stored().monsters.monHatchData;
    EXPECT_THAT((std::array{slots[0].eggID, slots[1].eggID, slots[2].eggID}), ElementsAre(0, -1, -1));
}

TEST_F(DataManagerTest, AnUnusableRowIsCopiedAsideAndFallsBack) {
    const std::string slot = R"({"eggID":0,"hatchStartTime":"0","hatchAdTime":"0"})";
    // The block joins an otherwise valid starter list, so it alone makes the row unusable.
    // "101_1_0" is sound by itself but is already in that list.
    const auto withBlock = [](const char* id, int grade, int level) {
        UserBlockData blocks = StarterBlocks();
        blocks.userBlock.push_back({id, grade, level});
        return ColumnsOf(blocks, {"userBlock"})[0].json;
    };
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits. Other cases have broken
    // JSON, ids without a data row, a grade or level out of range, an empty block list, a monster
    // without its level, and four hatch slots instead of three.
    const std::string cases[][3] = {
        {kPlay, "coin", R"("abc")"},
        {kPlay, "coin", "12}{"},
        {kPlay, "gem", "4294967297"},
        {kPlay, "blockDeckCnt", "6"},
        {kPlay, "itemList", R"([{"id":9999,"itemCount":1}])"},
        {kPlay, "energyChargeTime", R"("noon")"},
        {kBlocks, "userBlock", withBlock("999_0_1", 0, 1)},
        {kBlocks, "userBlock", withBlock("101_0_1", 6, 1)},
        {kBlocks, "userBlock", withBlock("101_0_1", 0, 201)},
        {kBlocks, "userBlock", withBlock("101_1_0", 0, 1)},
        {kBlocks, "userBlock", "[]"},
        {kMonsters, "userMonster", R"([{"userMonID":"999_1","gradeNum":0,"level":1,"curExp":0}])"},
        {kMonsters, "userMonster", R"([{"userMonID":"1_1","gradeNum":0}])"},
        {kMonsters, "monHatchTime", fmt::format("[{0},{0},{0},{0}]", slot)},
    };
    for (const auto& [table, column, json] : cases) {
        SCOPED_TRACE(json);
        Prepare(RichAccount());
        // The folder is kept between cases, so older copies are removed for the SELECT below to
        // find this case's row.
        File().exec("DELETE FROM set_aside");
        SetCell(column, json);
        Open();
        Load();
        EXPECT_EQ(std::tie(starts, errors), std::tuple(1, 1));
        EXPECT_EQ(Memory().play.level == 1, table == kPlay);
        EXPECT_EQ(Memory().blocks == StarterBlocks(), table == kBlocks);
        EXPECT_EQ(Memory().monsters == StarterMonsters(), table == kMonsters);
        // blockIndex holds even when the play row falls back, because loading raises it to the
        // highest serial among the owned blocks. Otherwise a new block could get an ID that is
        // already taken.
        EXPECT_EQ(Memory().play.blockIndex, RichAccount().play.blockIndex);

        // Saves of other columns make the row sound again, so that what is played from here on lasts.
        Store().SaveUserLevel(3);
        Store().SaveBlockDeck();
        Store().SaveMonsterDeck();
        const PreparedAccount played = Memory();
        EXPECT_EQ(Stored(), played);
        EXPECT_THAT(File().execAndGet("SELECT row_text FROM set_aside").getString(), HasSubstr(json));
    }
}

TEST_F(DataManagerTest, ARowThatCannotBeCopiedAsideIsNotPlayedOver) {
    Prepare({});
    SetCell("coin", "null");
    Open();
    // Later saves write over the unusable row, so without a copy its content would be lost. The
    // game must not start then.
    backend->Fail(BackendOp::SetAside);
    Load();
    EXPECT_EQ(starts, 0);
}

TEST_F(DataManagerTest, DecksAndSerialsAreRepairedAtLoad) {
    PreparedAccount account{{.blockDeckGroupCount = 3, .monsterDeckGroupCount = 3}};
    account.blocks.userBlock.insert(account.blocks.userBlock.begin(), {"404_1_17"});
    account.monsters.userMonster.push_back({"71_9"});
    account.blocks.userDeckBlock = {"201_0_5/404_2_0/402_0_0/406_3_0", "404_1_17/404_2_0"};
    account.monsters.userDeckMonster = {"70_9/12_0", "71_9/71_9"};
    Play(account);

    const PreparedAccount repaired = Memory();
    // 201_0_5 is not owned and gives way to 101_1_0. In the second deck 404_2_0 has the same shape
    // number as 404_1_17 and drops out, and the free places are filled. The third deck was not
    // stored and is built whole.
    EXPECT_THAT(repaired.blocks.userDeckBlock,
                ElementsAre("101_1_0/404_2_0/402_0_0/406_3_0", "404_1_17/101_1_0/402_0_0/406_3_0",
                            "101_1_0/404_2_0/402_0_0/406_3_0"));
    // 70_9 is not owned and the second 71_9 repeats the first, so both places become empty. The
    // list is padded to three decks.
    EXPECT_THAT(repaired.monsters.userDeckMonster, ElementsAre("empty/12_0", "71_9/empty", "empty/empty"));
    EXPECT_EQ(Store().GetBlockData(Grade::C, 1, Store().dataTable.blockStatDataDic.at("101_1")).blockID, "101_1_18");
    EXPECT_EQ(repaired.play.monsterIndex, 9);
    EXPECT_EQ(Stored(), repaired);
}

TEST_F(DataManagerTest, ItemsStackVanishAndSaturate) {
    Play({{.coin = 300, .itemList = {{kExpSmall, 2}, {kNormalTicket, INT_MAX - 1}}}});
    std::vector<ItemData>& bag = Store().myPlayData.itemList;
    // 2 + 3 = 5, and INT_MAX - 1 + 5 stops at INT_MAX instead of wrapping. Energy goes to its own
    // field and not into the bag, and new items are added at the end.
    Store().EarnItem({{kExpSmall, 3}, {kBlockGradeUp, 1}, {kNormalTicket, 5}, {kEnergy, INT_MAX}});
    EXPECT_THAT(bag, ElementsAre(ItemData{kExpSmall, 5}, ItemData{kNormalTicket, INT_MAX}, ItemData{kBlockGradeUp, 1}));

    Store().ConsumeOneItem(kExpSmall, 5);
    // The egg is not owned and is passed over. Gold stops at 0 although 500 is taken from 300,
    // while gems go down to -100. Taking two kBlockGradeUp from a stack of one removes the entry.
    Store().ConsumeItemList({{kRareEgg, 1}, {kGold, 500}, {kGem, 100}, {kBlockGradeUp, 2}});
    // Nothing writes the bag after this, so the ticket stays in memory and is absent from the
    // stored account.
    Store().EarnItem({{kHighTicket, 1}});
    EXPECT_EQ(Stored().play,
              (UserPlayData{.coin = 0, .gem = -100, .energy = INT_MAX, .itemList = {{kNormalTicket, INT_MAX}}}));
}

TEST_F(DataManagerTest, ExperienceCurvesAndOneLevelUpACall) {
    const int needs[][2] = {{1, 100}, {2, 106}, {3, 112}, {10, 169}, {30, 542}, {55, 2325}, {60, 3112}, {100, 32009}};
    for (const auto& [level, need] : needs) EXPECT_EQ(DataManager::GetLevelMaxExp(level), need);
    EXPECT_EQ(DataManager::GetUserLevelMaxExp(10), 55000);
    EXPECT_EQ(DataManager::GetUserLevelMaxExp(5000), INT_MAX);

    Play();
    GameManager::EarnUserExp(999);
    EXPECT_EQ(Memory().play, UserPlayData{.levelExp = 999});
    // 999 + 4001 = 5000. Level 1 takes 1000 of it, and the other 4000 stay as experience at level
    // 2. A call raises the level once at most, however much is left over.
    GameManager::EarnUserExp(4001);
    EXPECT_EQ(Stored().play,
              (UserPlayData{.level = 2, .levelExp = 4000, .coin = 200, .gem = 20, .energy = 60, .maxEnergy = 51}));
}

TEST_F(DataManagerTest, TheClockRunsThroughSleepAndStandsInForTheServer) {
    Play();
    const UtcTime start = Store().GetCurrentTime();
    // Spans are whole seconds cut toward zero: 119.9 becomes 119 and -1.9 becomes -1.
    EXPECT_EQ(DataManager::GetTimeSpan(start + 119'900ms, start), 119);
    EXPECT_EQ(DataManager::GetTimeSpan(start, start + 1'900ms), -1);
    host->Sleep(7200);
    host->RunFrame();

    int called = 0;
    backend->Fail(BackendOp::ServerTime);
    Store().SaveUserEnergyChargeTime();
    Store().SaveUserFreeNormalSummonTime([&] { ++called; });
    Store().SaveUserFreeHighSummonTime();
    host->RunFor(0.1);
    // One of the three saves was given the callback and it ran twice, so callers have to pass
    // something that can be repeated.
    EXPECT_EQ(called, 2);
    EXPECT_EQ(DataManager::GetTimeSpan(*ParseUtc(Store().GetCurrentServerTime()), start), 7200);
    const UserPlayData stored = Stored().play;
    EXPECT_EQ(DataManager::GetTimeSpan(*ParseUtc(stored.energyChargeTime), start), 7200);
    EXPECT_EQ(DataManager::GetTimeSpan(*ParseUtc(stored.freeNormalSummonTime), start), 7200);
}

TEST_F(DataManagerTest, ATimerIsStoredWithItsGoodsEvenIfTheServersTimeNeverComes) {
    Play();
    // The answer cannot arrive within the single frame that runs, so the times found in the file
    // come from the local clock.
    backend->Delay(BackendOp::ServerTime, 1000);
    Store().SaveUserEnergyChargeTime();
    Store().SaveUserFreeHighSummonTime();
    host->RunFrame();
    const UserPlayData stored = Stored().play;
    EXPECT_NE(stored.energyChargeTime, kNoTime);
    EXPECT_NE(stored.freeHighSummonTime, kNoTime);
}

TEST_F(DataManagerTest, TheGameStateAnnouncesCurrenciesAndAsksBeforeItRefusesOrQuits) {
    Play({{.gem = 500}});
    Enter("Lobby");
    std::vector<int> changed;
    GameManager::Instance()->currencyChanged.Connect([&](int id) { changed.push_back(id); });
    const auto pressBack = [&] {
        host->PressBack();
        host->RunFrame();
    };

    EXPECT_TRUE(GameManager::CanConsumeCurrency(kGem, 500) && GameManager::CanConsumeCurrency(kNormalTicket, 1));
    EXPECT_FALSE(Popup().IsOn());
    Store().ConsumeOneItem(kGem, 1);
    EXPECT_THAT(changed, ElementsAre(kGem));
    // 499 gems are left. The refusal opens the notice, and pressing back does not replace it with
    // the question about quitting.
    EXPECT_FALSE(GameManager::CanConsumeCurrency(kGem, 500));
    pressBack();
    EXPECT_TRUE(PopupSays("notice_no_gem"));

    Popup().OnClickNoButton();
    pressBack();
    EXPECT_TRUE(PopupSays("exit_game"));
    Popup().OnClickYesButton();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(DataManagerTest, ASecondAccountGetsNothingOfTheFirst) {
    Play(RichAccount());
    Enter("Lobby");
    GameManager* const state = GameManager::Instance();
    // Loading the lobby again keeps the same GameManager. The title scene below ends it, and
    // `state` must not be used after that.
    Enter("Lobby");
    ASSERT_EQ(GameManager::Instance(), state);
    EXPECT_EQ(state->blockInventoryData.size(), RichAccount().blocks.userBlock.size());
    EXPECT_EQ(state->monsterInventoryData.back()->monsterStatusData.hp,
              Store().dataTable.GetMonsterStatusData(13, 55, Grade::S)->hp);
    EXPECT_EQ(Prefs::GetInt(GameManager::kTutoStepKey), 1);

    // The answer is still on its way when the account changes. If it were written once the second
    // account is signed in, the last comparison would fail.
    backend->Delay(BackendOp::ServerTime, 60);
    Store().SaveUserFreeHighSummonTime();
    backend->Logout();
    Enter("Title_New");
    EXPECT_EQ(GameManager::Instance(), nullptr);

    backend->FederatedLogin(backend->IssueIdToken("Mina").Text("idToken"), "gpgs");
    Load();
    host->RunFor(1);
    Enter("Lobby");
    EXPECT_EQ(GameManager::Instance()->blockInventoryData.size(), StarterBlocks().userBlock.size());
    EXPECT_EQ(Stored(), PreparedAccount{});
}

}  // namespace
}  // namespace gridhold
