// Summoning, hatching, improving and destroying, by touch.
#include "engine/core/random.h"
#include "foundation/data/content.h"
#include "foundation/services/ads_manager.h"
#include "foundation/store/data_manager.h"
#include "lobby/blocks/summon_kinds.h"
#include "lobby/collection/destroy_rewards.h"
#include "lobby/collection/level_handler.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

using namespace ItemId;
using testing::StartsWith;

constexpr double kOneHour = 3600;

// These return references to the live data, so a test can change the account under the running
// game as well as read it.
UserPlayData& Play() { return DataManager::Instance()->myPlayData; }
UserBlockData& Blocks() { return DataManager::Instance()->myBlockData; }
UserMonsterData& Monsters() { return DataManager::Instance()->myMonsterData; }

// The rolls that the game will take next.
Roll Foresight() {
    // The capture is a copy of the game's dice, so looking ahead does not move the game's own
    // sequence. Take it right before the action under test, and make the draws in the game's
    // order. A Roll includes its max while Int leaves its upper bound out, hence the + 1.
    return [dice = Random::Play()](int min, int max) mutable { return dice.Int(min, max + 1); };
}

class Growth : public GameTest {
protected:
    Growth() { account.play.maxClearStage = 1; }

    // Tests fill in the account before this call. Once the lobby is open they change the live data
    // through Play() instead.
    void Open(std::initializer_list<std::string> controls) {
        OpenLobby(account);
        Tap(controls);
    }

    void Tap(std::initializer_list<std::string> controls) {
        for (const std::string& control : controls) game->Tap(control);
    }

    // The advertisement has to run for a while before it can be closed, and only then does the
    // test go on to look for the reward.
    void WatchAd(const std::string& button) {
        game->Tap(button);
        game->Wait(5.5);
        game->Tap("AdClose");
    }

    // Results come after a show, so the button is waited for before it is tapped.
    void CloseResult(const std::string& button) {
        game->Until(button);
        game->Tap(button);
    }

    // Ends the game, and checks that all it held in memory was stored.
    void ExpectEverythingStored() {
        // The copy has to be made before Quit, while the data in memory is still what the player
        // last saw.
        const PreparedAccount held{Play(), Blocks(), Monsters()};
        game->Quit();
        const Result<PreparedAccount> stored = ReadStoredAccount(game->DataFolder());
        // A failure here leaves only this helper, without the launch below, and the calling test
        // goes on.
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->play, held.play);
        EXPECT_EQ(stored->blocks, held.blocks);
        EXPECT_EQ(stored->monsters, held.monsters);
        // Started again so that a test can go on to check how the stored account opens.
        game->Launch();
    }

    PreparedAccount account;
};

TEST_F(Growth, FiveSummonsCostFourInGemsAndFollowTheSeed) {
    // Four draws at 300 gems are 1200, which must pay for all five. The single ticket is not spent
    // on them, and pays for the draw further down when no gems are left.
    account.play.gem = 1200;
    account.play.itemList = {{kNormalTicket, 1}};
    Open({"tab_block", "tab_summon"});
    // Taken after the lobby is open, so that nothing the opening may roll comes between this copy
    // and the summon.
    const Roll foresight = Foresight();
    game->Tap("summon_five");

    EXPECT_EQ(game->TextOf("Gems"), "0");
    // Six blocks come with the prepared account, so the new ones start at place 6, where serial 1
    // is expected.
    ASSERT_EQ(Blocks().userBlock.size(), 11u);
    for (int serial = 1; serial <= 5; ++serial) {
        const BlockDraw draw = DrawBlock(kSummonKinds[0].gradeOdds, Content().dataTable.shapeIDList, foresight);
        EXPECT_EQ(Blocks().userBlock[5 + serial],
                  (BlockData{MakeBlockID(draw.shapeID, draw.attNum, serial), draw.gradeNum}));
    }
    game->Until("the cards", [&] { return game->Find("SummonResult") != nullptr; });
    // The blocks are already in the account, as checked above, while the cards are still being
    // shown.
    EXPECT_FALSE(game->CanTap("SummonResult/ok"));
    CloseResult("SummonResult/ok");

    game->Tap("summon_one");
    CloseResult("SummonResult/ok");
    EXPECT_EQ(Play().ItemCount(kNormalTicket), 0);
    // With the ticket gone, the button goes back to its price in gems.
    EXPECT_TRUE(game->Reads("300"));
    ExpectEverythingStored();
}

TEST_F(Growth, ASummonIsRefusedWithoutRoomGemsOrTheTicketOnItsButton) {
    account.play.gem = 699;
    account.play.itemList = {{kNormalTicket, 5}};
    while (std::ssize(account.blocks.userBlock) < account.play.maxBlockInventoryCount - 4) account.AddBlock(101, 0);
    // Four places are free, one too few for five blocks, so the popup appears and all five tickets
    // stay.
    Open({"tab_block", "tab_summon", "summon_five", "PopupOK"});
    EXPECT_EQ(Play().ItemCount(kNormalTicket), 5);

    // The tickets vanish behind the back of the open page, whose button still offers one. The
    // first tap must be refused and not take 300 gems instead. For the second kind, 699 gems are
    // too few.
    Play().itemList.clear();
    Tap({"summon_one", "SummonKind1", "summon_one"});
    EXPECT_TRUE(game->Reads("Not enough gems"));
    EXPECT_EQ(Play().gem, 699);
    EXPECT_EQ(Blocks(), account.blocks);
}

TEST_F(Growth, EachKindOfSummonHasItsOwnFreeDraw) {
    Open({"tab_block", "tab_summon", "SummonKind1"});
    WatchAd("summon_free");
    CloseResult("SummonResult/ok");
    EXPECT_EQ(Blocks().userBlock.size(), 7u);
    EXPECT_FALSE(game->CanTap("summon_free"));
    // Twelve hours less the few seconds since the draw. The prefix leaves the last digit open, so
    // the exact moment does not matter.
    EXPECT_THAT(game->TextOf("FreeTime"), StartsWith("11:59:5"));

    game->Tap("SummonKind0");
    // The wait belongs to the kind that was drawn, so the other kind still offers its free draw
    // and shows no time.
    EXPECT_TRUE(game->CanTap("summon_free"));
    EXPECT_FALSE(game->Sees("FreeTime"));
    game->Tap("SummonKind1");
    // The clock moves on with the page open, and the short wait lets the page catch up with it.
    game->Sleep(12 * kOneHour);
    game->Wait(0.2);
    EXPECT_TRUE(game->CanTap("summon_free"));
    ExpectEverythingStored();
}

TEST_F(Growth, AtTheLastSerialNothingNewIsMadeOrPaidForAndTheAccountStillOpens) {
    account.play.gem = 1000;
    account.play.itemList = {{kNormalTicket, 5}, {AttributeEgg(Attribute::Water), 1}};
    // One block serial is left: too few for five summons, enough for one.
    account.play.blockIndex = kLastSerial - 1;
    account.play.monsterIndex = kLastSerial - 1;
    // AddMonster takes the next serial, so the index has to be set first. This monster uses up the
    // last one, and none is left for the egg.
    const std::string last = account.AddMonster(12);
    const auto refused = [this](const char* notice) {
        // The notice is read before the tap that closes it, so the answer is kept in a variable.
        const bool told = game->Reads(notice);
        game->Tap("PopupOK");
        return told;
    };
    Open({"tab_block", "tab_summon", "summon_five"});
    EXPECT_TRUE(refused("No more new blocks can be made"));
    game->Tap("summon_one");
    CloseResult("SummonResult/ok");
    EXPECT_EQ(SerialOf(Blocks().userBlock.back().blockID), kLastSerial);
    game->Tap("summon_one");
    EXPECT_TRUE(refused("No more new blocks can be made"));
    // Only the one successful summon took a ticket; both refusals were free.
    EXPECT_EQ(Play().ItemCount(kNormalTicket), 4);

    Tap({"tab_monster", "tab_hatch", "Egg5004", "hatch_start", "Nest0/hatch_now"});
    EXPECT_TRUE(refused("No more new monsters can hatch"));
    // The refusal comes before payment: the gems stay, and the egg is still in its nest.
    EXPECT_EQ(Play().gem, 1000);
    EXPECT_FALSE(Monsters().monHatchData[0].IsEmpty());
    EXPECT_EQ(Monsters().userMonster.back().userMonID, last);

    ExpectEverythingStored();
    // An account whose serials are used up must still load and reach the lobby.
    game->UntilScene("Lobby");
    EXPECT_EQ(Play().blockIndex, kLastSerial);
    EXPECT_EQ(Play().monsterIndex, kLastSerial);
    EXPECT_TRUE(Monsters().Find(last));
}

TEST_F(Growth, AnEggHatchesWhileTheGameIsClosedAndItsShowCannotBeLeft) {
    const int egg = AttributeEgg(Attribute::Water);
    account.play.itemList = {{egg, 1}};
    // With a bed chosen first, the tap on the egg starts the hatch in that nest, without
    // hatch_start.
    Open({"tab_monster", "tab_hatch", "Nest2/Bed", "Egg5004"});
    EXPECT_FALSE(game->Sees("Egg5004"));
    EXPECT_FALSE(game->CanTap("Nest2/hatch_open"));
    game->Quit();
    // The item's value is the hatching time in hours, and it passes entirely while the game is
    // closed.
    game->Sleep(Content().itemConfig.GetItemData(egg)->value * kOneHour);
    game->Launch();
    game->UntilScene("Lobby");
    game->Wait(0.5);

    Tap({"tab_monster", "tab_hatch"});
    // The monster is drawn when the egg is opened and not when it is laid, so the dice are copied
    // only here, after the new launch.
    const MonsterDraw draw = DrawMonster(egg, Content().dataTable.GetTotalMonsterData(), Foresight());
    game->Tap("Nest2/hatch_open");
    // The monster is in the account as soon as the egg is opened, before its show has ended.
    EXPECT_EQ(Monsters().userMonster.back(), (MonsterData{MakeMonsterID(draw.row->index, 1), draw.gradeNum}));
    // The show ends between 6.9 and 7.5 seconds after the tap. Until then the tabs do not respond
    // and no result is seen.
    game->Wait(6.9);
    EXPECT_FALSE(game->CanTap("tab_shop"));
    EXPECT_FALSE(game->Sees("HatchResult"));
    game->Wait(0.6);
    EXPECT_EQ(game->TextOf("HatchResult/Name"), draw.row->engName);
    game->Tap("HatchResult/ok");
    EXPECT_TRUE(Monsters().monHatchData[2].IsEmpty());
    EXPECT_THAT(Monsters().monCollection, testing::Contains(draw.row->index).Times(1));
    ExpectEverythingStored();
}

TEST_F(Growth, AnAdvertisementTakesAnHourOffTheEggThatAskedAndGemsTakeTheRest) {
    account.play.gem = 1000;
    account.play.itemList = {{kRareEgg, 5}};
    // Three eggs fill the three nests, and the fourth can be looked at but not started. Of the
    // five, one more is needed further down.
    Open({"tab_monster", "tab_hatch", "Egg5002", "hatch_start", "Egg5002", "hatch_start", "Egg5002", "hatch_start",
          "Egg5002"});
    EXPECT_FALSE(game->CanTap("hatch_start"));
    game->Tap("EggInfo/Close");

    // The page goes before the reward comes.
    game->Tap("Nest1/Ad");
    // The nest that asked must get its reward even though its page is closed when the
    // advertisement ends.
    LobbyUIManager::Instance()->CloseTabUI();
    game->Wait(5.5);
    Tap({"AdClose", "tab_monster", "tab_hatch"});
    EXPECT_THAT(game->TextOf("Nest0/Time"), StartsWith("3:59"));
    EXPECT_THAT(game->TextOf("Nest1/Time"), StartsWith("2:59"));
    // An egg can have its time shortened by an advertisement once.
    EXPECT_FALSE(game->CanTap("Nest1/Ad"));

    game->Tap("Nest1/hatch_now");
    // With 2:59 and some seconds left, 179 whole minutes cost 2 * 179 + 2 = 360 gems.
    EXPECT_EQ(Play().gem, 1000 - 2 * 180);
    CloseResult("HatchResult/ok");

    // A reward that comes late does nothing for the nest's next egg.
    Tap({"Egg5002", "hatch_start"});
    // Sends the reward signal directly, although the new egg in this nest never asked for an
    // advertisement. Its time must stay at 3:59 and its own advertisement must still be on offer.
    AdsManager::Instance()->ResultHatchTimeRewardAd.Emit({});
    game->Wait(1);
    EXPECT_THAT(game->TextOf("Nest1/Time"), StartsWith("3:59"));
    EXPECT_TRUE(game->CanTap("Nest1/Ad"));
    ExpectEverythingStored();
}

TEST_F(Growth, GemsFinishAHatchAtItsPriceOfTheMomentAndOnlyWithRoomAndAMonsterToGive) {
    account.play.gem = 1000;
    account.play.itemList = {{AttributeEgg(Attribute::Water), 1}};
    Open({"tab_monster", "tab_hatch", "Egg5004", "hatch_start"});

    // A limit of two leaves no room for another monster. The real limit is put back at once, so
    // that the next attempt can fail for its own reason only.
    const int capacity = std::exchange(Play().maxMonsterInventoryCount, 2);
    game->Tap("Nest0/hatch_now");
    Play().maxMonsterInventoryCount = capacity;

    auto& rows = DataManager::Instance()->dataTable.monStatDataDic;
    const auto shipped = rows;
    // With every row made Fire, the water egg finds no candidate. The game reports a fault, which
    // TakeFault collects, and the table is restored before anything else is drawn.
    for (auto& [index, row] : rows) row.attNum = Attribute::Fire;
    game->Tap("Nest0/hatch_now");
    EXPECT_TRUE(game->TakeFault("no row"));
    rows = shipped;
    // Checked after both attempts: neither took gems, added a monster or emptied the nest.
    EXPECT_EQ(Play().gem, 1000);
    EXPECT_EQ(Monsters().userMonster, account.monsters.userMonster);
    EXPECT_FALSE(Monsters().monHatchData[0].IsEmpty());

    // For a moment after an advertisement the label still shows the hour that is gone.
    WatchAd("Nest0/Ad");
    const int shown = std::stoi(game->TextOf("Nest0/Price"));
    game->Tap("Nest0/hatch_now");
    // The price is worked out from the time left at the tap. The hour that is gone makes it 60 * 2
    // = 120 gems less than the label said.
    EXPECT_EQ(Play().gem, 1000 - (shown - 2 * 60));
}

TEST_F(Growth, OneLevelDownStopsOnceALargePotionHasTakenSeveralWithIt) {
    account.play.itemList = {{kExpSmall, 3}, {kExpMedium, 1}};
    const std::string id = account.AddBlock(403, Attribute::Fire, 1, Grade::B);
    // Three small potions give 300 experience, which is level 3, and the medium one adds 1000. One
    // step down takes the medium potion back, and must then stop at level 3 and not take a small
    // one as well.
    Open({"tab_block", id, "level_up", "level_auto", "Have2001", "Have2001", "Have2001", "Have2002", "AutoDown"});
    EXPECT_EQ(game->TextOf("LevelUpPop/Level"), "3");
    EXPECT_TRUE(game->Sees("Use2001"));
    EXPECT_FALSE(game->Sees("Use2002"));
}

TEST_F(Growth, TheLevelPreviewFollowsTheUseRowBothWays) {
    account.play.itemList = {{kExpMedium, 2}, {kExpSmall, 20}, {kExpRelic, 1}};
    Open({"tab_block", "303_4_0", "level_up"});
    const auto preview = [&] { return game->TextOf("LevelUpPop/Level") + " " + game->TextOf("LevelUpPop/Exp"); };
    // A small potion gives 100 and a medium one 1000. Both together are 1100, of which 989 lead to
    // level 9, leaving 111. At the cap a further potion is not accepted: once the one small potion
    // and a medium one are taken back, exactly 1000 remain, shown as 9 11/159. AutoUp to level 3
    // needs 206 and so takes three small potions, leaving 94, and AutoDown takes two of them back
    // at once.
    const std::pair<const char*, const char*> steps[] = {
        {"level_auto", "1 0/100"}, {"Have2001", "2 0/106"}, {"Have2002", "9 111/159"}, {"Have2002", "10 MAX"},
        {"Have2001", "10 MAX"},    {"Use2001", "10 MAX"},   {"Use2002", "9 11/159"},   {"Use2002", "1 0/100"},
        {"AutoUp", "2 0/106"},     {"AutoUp", "3 94/112"},  {"AutoDown", "2 0/106"},   {"AutoDown", "1 0/100"},
        {"AutoMax", "10 MAX"}};
    for (const auto& [control, expected] : steps) {
        game->Tap(control);
        EXPECT_EQ(preview(), expected) << control;
        // Confirming is possible only while some potion is chosen.
        EXPECT_EQ(game->CanTap("level_confirm"), preview() != "1 0/100") << control;
    }

    game->Tap("level_confirm");
    // The cap lies at 989 + 159 = 1148, so AutoMax used twelve small potions and no medium one.
    // The 52 left over are lost, and the stored experience is 0.
    EXPECT_EQ(*Blocks().Find("303_4_0"), (BlockData{"303_4_0", Grade::C, 10, 0}));
    EXPECT_EQ(Play().ItemCount(kExpSmall), 8);
    EXPECT_EQ(Play().ItemCount(kExpMedium), 2);
    EXPECT_FALSE(game->CanTap("level_confirm"));
    ExpectEverythingStored();
}

TEST_F(Growth, OpeningTheLevelPopupAgainStartsAfresh) {
    account.play.itemList = {{kExpSmall, 3}};
    Open({"tab_monster", "12_0", "level_up", "Have2001"});
    // Opens the popup a second time without closing it, while a potion is already chosen.
    game->Find("LevelUpPop")->Get<LevelHandler>()->OpenLevelUpPop(20, 30, 5, [](int, int) {});
    EXPECT_FALSE(game->Sees("Use2001"));
    // The second tile of that name, which would be there if the old row had not been cleared.
    EXPECT_FALSE(game->Sees("Have2001#1"));
    Tap({"level_auto", "AutoMax", "level_confirm"});
    // All three are spent, including the one that had been chosen before the second opening.
    EXPECT_EQ(Play().ItemCount(kExpSmall), 0);
}

TEST_F(Growth, ThePotionsKeepTheirPlacesAtEveryOpeningAndTheCapHintOnlyWhereAGradeIsLeft) {
    // Listed out of order on purpose: the tiles have to follow their ids and not this list.
    account.play.itemList = {{kExpHuge, 1}, {kExpMedium, 9}, {kExpSmall, 9}, {kExpLarge, 9}};
    const std::string block = account.AddBlock(403, Attribute::Fire, 1, Grade::S);
    const std::string topBlock = account.AddBlock(302, Attribute::Water, 160, Grade::SSS);
    const std::string monster = account.AddMonster(10, 1, Grade::S);
    const auto x = [this](const std::string& tile) {
        Object* shown = game->Find(tile);
        // A tile that is missing becomes a failure with its name, and the test goes on with 0
        // where it would otherwise use a null pointer.
        return shown ? game->CenterOf(*shown).x : (ADD_FAILURE() << tile << " is not shown", 0.0f);
    };
    const auto expectLeftToRight = [&](const std::vector<std::string>& tiles) {
        for (std::size_t i = 1; i < tiles.size(); ++i) EXPECT_LT(x(tiles[i - 1]), x(tiles[i])) << tiles[i];
    };
    const std::vector<std::string> have{"Have2001", "Have2002", "Have2003", "Have2004"};
    // Openings take the two orders in turn, so an order kept from the opening before would be
    // noticed.
    const std::vector<std::string> firstUses[] = {{"2002", "2001", "2003"}, {"2003", "2001", "2002"}};

    OpenLobby(account);
    for (const std::string tab : {"tab_block", "tab_monster"}) {
        SCOPED_TRACE(tab);
        Tap({tab, tab == "tab_block" ? block : monster});
        for (int opening = 0; opening < 3; ++opening) {
            Tap({"level_up"});
            expectLeftToRight(have);
            EXPECT_TRUE(game->Sees("CapHint"));
            // The Use row keeps the order of first use, whatever it was at the opening before.
            const std::vector<std::string>& used = firstUses[opening % 2];
            for (const std::string& item : used) Tap({"Have" + item});
            expectLeftToRight({"Use" + used[0], "Use" + used[1], "Use" + used[2]});
            // Closed without confirming, so the potions are all there again at the next opening.
            Tap({"LevelUpPop/Close"});
        }
        Tap({"Information/Close"});
    }
    Tap({"tab_block", topBlock, "level_up"});
    EXPECT_FALSE(game->Sees("CapHint")) << "there is no grade above SSS";
}

TEST_F(Growth, AGradeUpTakesItsItemsAndExactlyTheChosenMaterials) {
    // The step from A to S takes 250 of these, which leaves one.
    account.play.itemList = {{kNormalTicket, 251}};
    const std::string hero = account.AddMonster(1, 60, Grade::A);
    const std::string inDeck = account.AddMonster(2, 1, Grade::A);
    const std::array spare{account.AddMonster(3, 1, Grade::A), account.AddMonster(5, 1, Grade::A),
                           account.AddMonster(6, 1, Grade::A)};
    account.monsters.userDeckMonster[1] = inDeck + "/empty";
    const auto copy = [](const std::string& id) { return "Pop_MonsterDestroy/" + id; };
    Open({"tab_monster", hero, "grade_up", "NeedResources"});
    // Neither the monster being raised, nor one that stands in any deck, nor this starter may be
    // offered as material.
    for (const std::string& id : {hero, inDeck, std::string("12_0")}) EXPECT_FALSE(game->Sees(copy(id))) << id;

    Tap({copy(spare[0]), "destroy_choose"});
    EXPECT_EQ(game->TextOf("NeedResources"), "1/2");
    EXPECT_FALSE(game->CanTap("grade_confirm"));

    // The popup opens again with nothing chosen. The first two taps fill it, and the third is
    // refused at 2/2.
    Tap({"NeedResources", copy(spare[0]), copy(spare[1]), copy(spare[2])});
    EXPECT_EQ(game->TextOf("Pop_MonsterDestroy/Count"), "2/2");
    // The first tap frees a place and the second fills it, so the materials are now the second and
    // third spares.
    Tap({copy(spare[0]), copy(spare[2]), "destroy_choose", "grade_confirm"});
    // The grade rises and the level of 60 stays.
    EXPECT_EQ(*Monsters().Find(hero), (MonsterData{hero, Grade::S, 60}));
    EXPECT_TRUE(Monsters().Find(spare[0]));
    EXPECT_FALSE(Monsters().Find(spare[1]) || Monsters().Find(spare[2]));
    EXPECT_EQ(Play().ItemCount(kNormalTicket), 1);
    ExpectEverythingStored();
}

TEST_F(Growth, GradeUpAndEvolutionEachNeedBothTheLevelAndTheItems) {
    const std::array blocks{account.AddBlock(403, 0, 9), account.AddBlock(403, 0, 10)};
    const std::array monsters{account.AddMonster(1, 14, Grade::B), account.AddMonster(1, 15, Grade::B)};
    OpenLobby(account);
    for (const int items : {9, 10}) {
        // Set again in each round: nine items are one too few, ten are just enough.
        Play().itemList = {{kBlockGradeUp, items}, {kMonsterEvolve, items}};
        for (const bool highEnough : {false, true}) {
            // The bool picks the copy: false is the one a level short, true the one that has just
            // reached it. Only the last of the four combinations may enable the buttons.
            Tap({"tab_block", blocks[highEnough], "grade_up"});
            EXPECT_EQ(game->CanTap("grade_confirm"), highEnough && items == 10);
            Tap({"GradeUpPop/Close", "Information/Close", "tab_monster", monsters[highEnough], "evolve"});
            EXPECT_EQ(game->CanTap("evolve_confirm"), highEnough && items == 10);
            Tap({"EvolvePop/Close", "Information/Close"});
        }
    }
}

TEST_F(Growth, AnEvolvedMonsterKeepsItsLevelAndItsPlaceInEveryDeck) {
    // The first evolution takes ten and leaves 49, one short of the 50 that the next one needs.
    account.play.itemList = {{kMonsterEvolve, 59}};
    const std::string id = account.AddMonster(1, 50, Grade::A);
    account.monsters.userDeckMonster = {"empty/12_0", "70_0/" + id};
    Open({"tab_monster", id, "evolve", "evolve_confirm", "evolve"});
    EXPECT_EQ(game->TextOf("EvolvePop/NeedItems"), "49/50");
    EXPECT_FALSE(game->CanTap("evolve_confirm"));
    // The id is made of the row and the serial, so evolving turns 1_1 into 2_1. Each deck that
    // names the old id has to be rewritten with it.
    EXPECT_EQ(Monsters().userMonster.back(), (MonsterData{"2_1", Grade::A, 50}));
    EXPECT_EQ(Monsters().userDeckMonster[1], "70_0/2_1");
    ExpectEverythingStored();
}

TEST_F(Growth, DestroyingPaysForTheChosenAndSparesTheDecks) {
    const std::string fine = account.AddBlock(403, Attribute::Fire, 30, Grade::B);
    const std::string finest = account.AddBlock(403, Attribute::Wind, 1, Grade::A);
    // With these four in a deck, three blocks can be destroyed: the starter 303_4_0 and the two
    // added above.
    account.blocks.userDeckBlock[1] = "101_1_0/402_0_0/404_2_0/306_0_0";
    // Confirming with nothing chosen destroys nothing, so the count still stands at 0/3.
    Open({"tab_block", "Destroy", "destroy_confirm"});
    const auto count = [&] { return game->TextOf("Pop_BlockDestroy/Count"); };
    EXPECT_EQ(count(), "0/3");
    // The second choice, Option0, clears whatever the first one had marked.
    Tap({"Select", "Option3", "Select", "Option0"});
    EXPECT_EQ(count(), "0/3");
    // This takes the C and B blocks and leaves the one of grade A.
    Tap({"Select", "Option2"});
    EXPECT_EQ(count(), "2/3");

    const Roll foresight = Foresight();
    // The starter is paid for first and the added block second, both from one sequence of rolls,
    // because the order decides which roll goes where. The id is left blank, since grade and level
    // are enough for the reward.
    std::vector<ItemData> rewards = SetBlockDestroyReward({"", Grade::C, 1, 0, {}}, foresight);
    MergeRewards(rewards, SetBlockDestroyReward({"", Grade::B, 30, 0, {}}, foresight));
    Tap({"destroy_confirm", "Pop_DestroyResult/ok"});
    EXPECT_EQ(count(), "0/1");
    for (const auto& [id, amount] : rewards) {
        // Gold and gems are kept in fields of their own, outside the item list. The account starts
        // with none of the rewards, so the totals can be compared directly.
        EXPECT_EQ(id == kGold ? Play().coin : id == kGem ? Play().gem : Play().ItemCount(id), amount) << id;
    }
    EXPECT_FALSE(Blocks().Find("303_4_0") || Blocks().Find(fine));
    EXPECT_TRUE(Blocks().Find(finest));
    ExpectEverythingStored();
}

}  // namespace
}  // namespace gridhold
