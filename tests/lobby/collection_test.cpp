/*
 * Drives the lobby's block and monster collections as a player would, by tapping and dragging, and
 * compares what is shown with what is stored. A test first edits the prepared account, then opens
 * a tab with it, acts, and may end by quitting to read the save back. The deck, the list of tiles
 * and the store have to agree after each edit. Sorting, power, the book, training and the lobby
 * tutorial are checked on the same fixture, the tutorial through a subclass that starts at an
 * earlier stage.
 */
#include <algorithm>
#include <functional>

#include "engine/core/prefs.h"
#include "engine/render/model_view.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui.h"
#include "foundation/data/list_text.h"
#include "foundation/services/language_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/cards.h"
#include "lobby/blocks/block_information.h"
#include "lobby/blocks/block_ui_handler.h"
#include "lobby/collection/collection_slot.h"
#include "lobby/collection/sort_manager.h"
#include "lobby/monsters/monster_information.h"
#include "lobby/monsters/monster_ui_handler.h"
#include "lobby/widgets/skill_ui.h"
#include "pilot/lobby_steps.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

class CollectionTest : public GameTest {
protected:
    static DataManager& Store() { return *DataManager::Instance(); }
    // Looked up anew at each call, because a handler belongs to its scene and a reference to it
    // doesn't last through a reload.
    static BlockUIHandler& Blocks() { return *SceneRoot().GetInChildren<BlockUIHandler>(); }
    static MonsterUIHandler& Monsters() { return *SceneRoot().GetInChildren<MonsterUIHandler>(); }

    void Tap(std::initializer_list<std::string_view> controls) {
        // Waits for each control and taps it only if it came.
        for (const std::string_view control : controls) game->Until(control) && game->Tap(control);
    }

    void Open(std::string_view tab) {
        // The account is handed over here, so blocks and monsters have to be added to it before
        // this call.
        OpenLobby(account);
        Tap({tab});
    }

    // The control must be on the screen, since the result of the search is used unchecked.
    Vec2 At(std::string_view name) { return game->CenterOf(*game->Find(name)); }

    // The tiles in the order in which they are shown: all of them, or those with a deck member's tick.
    Names Tiles(bool onlyTicked = false) {
        Names names;
        for (const auto& tile : game->Find("Tiles")->Children()) {
            if (!onlyTicked || tile->Get<CollectionSlot>()->Card().useIcon->IsActive()) names.push_back(tile->name);
        }
        return names;
    }

    // Quits as things stand, and reads the save.
    PreparedAccount Stored() {
        game->Quit();
        return *ReadStoredAccount(game->DataFolder());
    }

    PreparedAccount account{{.gem = 5000, .maxClearStage = 3}};
    // These copies are taken from the account, so they have to be declared after it. They keep the
    // original deck and IDs when a test goes on to change the account.
    const Names starterDeck = SplitList(account.blocks.userDeckBlock[0]);
    const std::string penguin = account.monsters.userMonster[1].userMonID;
    const std::string bee = account.monsters.userMonster[0].userMonID;
};

TEST_F(CollectionTest, ABlockGoesIntoTheDeckByTapOrByDragAndTheEditOutlivesTheGame) {
    const std::string tapped = account.AddBlock(201, Attribute::Wind);
    const std::string dragged = account.AddBlock(302, Attribute::Fire);
    Open("tab_block");
    const Names before = Tiles();

    // The first block is placed by tapping a slot. The second is only picked up here, and its drag
    // follows.
    Tap({tapped, "use", "DeckSlot1", dragged, "use"});
    const Vec2 resting = At(dragged);
    game->Drag(resting, resting + Vec2(150, 0));
    EXPECT_EQ(At(dragged), resting) << "a tile dropped on nothing returns";
    game->Drag(resting, At("DeckSlot3"));

    // Slots 1 and 3 were replaced and 0 and 2 kept. The ticks follow the new deck while the order
    // of the tiles stays as it was.
    const Names deck{starterDeck[0], tapped, starterDeck[2], dragged};
    EXPECT_THAT(Tiles(true), UnorderedElementsAreArray(deck));
    EXPECT_EQ(Tiles(), before);
    Tap({"DeckSlot3"});
    EXPECT_EQ(Blocks().info->data.ID(), dragged);
    EXPECT_FALSE(game->CanTap("use"));
    // Only the group shown was edited, so the second group still holds the starter deck.
    EXPECT_THAT(Stored().blocks.userDeckBlock, ElementsAre(JoinList(deck), JoinList(starterDeck)));
}

TEST_F(CollectionTest, ADeckNeverGetsOneShapeTwice) {
    // The twin shares its shape with the block in slot 2, so that slot is the one place it may
    // take.
    const std::string twin = account.AddBlock(ShapeOf(starterDeck[2]), Attribute::Ground);
    Open("tab_block");

    Tap({twin, "use"});
    // Tapping a point, not a control, reaches a slot that isn't offered. Neither this nor the drag
    // to slot 1 may change the deck.
    game->TapAt(At("DeckSlot0"));
    game->Drag(At(twin), At("DeckSlot1"));
    EXPECT_EQ(Store().myBlockData, account.blocks);

    // Each way out of a placement puts the tile back and leaves no place waiting for it.
    const std::vector<Names> exits{
        {"cancle"}, {"DeckGroup2"}, {"tab_summon", "tab_deck"}, {"Blocks/Close", "tab_block"}};
    for (const Names& exit : exits) {
        SCOPED_TRACE(exit.front());
        for (const std::string& control : exit) Tap({control});
        EXPECT_TRUE(game->Find("Tiles/" + twin));
        EXPECT_FALSE(game->Sees("Pick#0"));
        // Picks the tile up again, for the next way out and, after the last one, for the placement
        // that is allowed. One of the exits switched to the second group, which is why the result
        // is looked for there.
        Tap({twin, "use"});
    }
    Tap({"DeckSlot2"});
    EXPECT_EQ(SplitList(Store().myBlockData.userDeckBlock[1])[2], twin);
}

TEST_F(CollectionTest, MonstersAreSwappedAndTakenOutAndTheStagesGroupIsTheOneShown) {
    Open("tab_monster");
    // A reference into the store, so each check below sees the decks as they are at that moment.
    const Names& decks = Store().myMonsterData.userDeckMonster;

    Tap({"DeckGroup2", penguin, "use", "DeckSlot1"});
    EXPECT_THAT(decks, ElementsAre("empty/empty", "empty/" + penguin));
    Tap({bee, "use", "DeckSlot1"});
    // Placing the bee on a taken slot puts the penguin out of the deck, which leaves a single
    // tick.
    EXPECT_THAT(Tiles(true), ElementsAre(bee));
    // The deck becomes penguin and bee. The tap on slot 1 then selects the bee, which as a member
    // offers only to be taken out.
    Tap({penguin, "use", "DeckSlot0", "DeckSlot1"});
    EXPECT_FALSE(game->Sees("use"));
    Tap({"use_cancel"});
    EXPECT_THAT(decks, ElementsAre("empty/empty", penguin + "/empty"));

    Scenes::Load("Lobby");
    game->Wait(0.5);
    Tap({"tab_monster"});
    // The chosen group outlives the reload of the scene, and the tab opens on it.
    EXPECT_EQ(GameManager::Instance()->curMyMonDeckGroup, 2);
    EXPECT_THAT(Tiles(true), ElementsAre(penguin));
    EXPECT_EQ(Stored().monsters.userDeckMonster[1], penguin + "/empty");
}

TEST_F(CollectionTest, TheQuietPlacementClosesTheInformationAndKeepsItsMarkersStill) {
    Open("tab_monster");
    Tap({bee, "grade_up"});
    // Called on the handler with the grade panel still open. The placement has to close that
    // panel, or it would be there again when the penguin is tapped.
    Monsters().OnClickUseMonster();
    game->Frame();
    const Vec2 marker = At("Pick#0");
    game->Wait(0.3);
    // The marker stands at the same point 0.3 seconds later, so it isn't moving.
    EXPECT_EQ(At("Pick#0"), marker);
    Tap({"DeckSlot1", penguin});
    EXPECT_EQ(Store().myMonsterData.userDeckMonster[0], "empty/" + bee);
    EXPECT_FALSE(game->Sees("GradeUpPop")) << "it was opened for another monster";
}

TEST_F(CollectionTest, ABlocksSkillPanelReadsInThePlayersLanguage) {
    Open("tab_block");
    Tap({"DeckSlot0"});
    SkillUI& skill = *Blocks().blockInfo->passiveSkillUI;
    skill.SetSkillUI(2);
    // The call with -1 doesn't wipe the text: once the panel is switched on, it reads the name of
    // skill 2.
    skill.SetSkillUI(-1);
    skill.Owner().SetActive(true);
    game->Frame();
    EXPECT_EQ(game->TextOf("Skill"), LanguageManager::GetString("skill_2_name"));
    game->CheckScreen();
}

TEST_F(CollectionTest, GroupsAndRoomAreBoughtUpToTheirLimits) {
    // Pays for four groups at 500 and one enlargement at 200, and leaves 199, one gem short of a
    // second enlargement.
    account.play.gem = 4 * 500 + 200 + 199;
    account.play.maxBlockInventoryCount = 180;
    // The second group is the starter deck reversed, to tell which group a new one is copied from.
    // It is the one on show while buying, yet the fifth group comes out in the order of the first.
    account.blocks.userDeckBlock[1] = JoinList({starterDeck[3], starterDeck[2], starterDeck[1], starterDeck[0]});
    Open("tab_block");

    Tap({"DeckGroup2", "AddGroup", "PopupNo"});
    for (int i = 0; i < 3; ++i) Tap({"AddGroup", "PopupConsume"});
    EXPECT_FALSE(game->Sees("AddGroup"));
    EXPECT_FALSE(Blocks().isDeckChange) << "a new group is saved with its price";
    // Room grows from 180 to 200, where the button goes away because the limit is reached.
    Tap({"Count/Plus", "PopupConsume"});
    EXPECT_EQ(game->TextOf("Count"), "6/200");
    EXPECT_FALSE(game->Sees("Count/Plus"));

    Tap({"tab_monster", "AddGroup", "PopupConsume", "Count/Plus", "PopupConsume"});
    Tap({"tab_monster"});  // A shortage leads to the shop.
    EXPECT_EQ(game->TextOf("Count"), "2/80");

    const PreparedAccount stored = Stored();
    EXPECT_EQ(stored.play.gem, 199);
    EXPECT_EQ(stored.play.blockDeckGroupCount, 5);
    EXPECT_EQ(stored.play.maxBlockInventoryCount, 200);
    EXPECT_EQ(stored.blocks.userDeckBlock.at(4), JoinList(starterDeck));
    EXPECT_EQ(stored.play.monsterDeckGroupCount, 3);
    // A new monster group starts empty, unlike a new block group.
    EXPECT_EQ(stored.monsters.userDeckMonster.at(2), "empty/empty");
}

TEST_F(CollectionTest, RemovingWhatJustLeftTheDeckSavesTheDeckToo) {
    const std::string newcomer = account.AddBlock(201, Attribute::Wind);
    Open("tab_block");
    // The newcomer takes slot 0 in both groups, so the starter block is in no deck any more, but
    // that edit is not yet saved.
    Tap({"DeckGroup2", newcomer, "use", "DeckSlot0", "DeckGroup1", newcomer, "use", "DeckSlot0"});
    ASSERT_FALSE(Blocks().IsInAnyDeck(starterDeck[0]));
    ASSERT_TRUE(Blocks().isDeckChange);

    // The stored deck still names the block that is removed here. Unless the edited deck is saved
    // with the removal, the save would refer to a block that is gone.
    Blocks().DestroyInventory(starterDeck[0]);
    EXPECT_FALSE(Blocks().isDeckChange);
    // Six starter blocks and the newcomer, less the one removed.
    EXPECT_EQ(game->TextOf("Count"), "6/80");
    EXPECT_FALSE(Store().myBlockData.Find(starterDeck[0]));
    EXPECT_EQ(GameManager::Instance()->blockInventoryData.size(), 6u);

    game->Frame();
    const Names before = Tiles();
    Tap({before[3], "use", "cancle"});
    EXPECT_EQ(Tiles(), before) << "a lifted tile returns to where it stands now";
}

TEST_F(CollectionTest, ADragOnATileScrollsTheListAndOpensNothing) {
    account = FullInventoryAccount();
    Open("tab_monster");
    // The inventory is full, so there isn't room for even one more monster.
    EXPECT_FALSE(Monsters().CanMonsterSummon(1));
    const std::string tile = Tiles()[7];
    const Vec2 from = At(tile);
    // The pointer goes 90 up, and the tile has to follow by more than 50. It must also be back at
    // its normal size and not have opened its information.
    game->Drag(from, from + Vec2(0, 90));
    game->Wait(0.3);
    EXPECT_GT(At(tile).y, from.y + 50);
    EXPECT_EQ(game->Find(tile)->LocalScale().x, 1);
    EXPECT_FALSE(game->Sees("Information"));
}

TEST_F(CollectionTest, EachSortOrderBreaksTiesInItsOwnWay) {
    // Every tie-break of every order decides at least once among these, and a pair that a key alone decides also
    // differs in a later key that would decide it the other way. b[1] and b[2] differ only in shape, m[1] and m[4]
    // only in level. Monster 1 is Normal, 2 and 6 are Rare, 3 is Epic.
    const Names b{account.AddBlock(302, Attribute::Electric, 5, Grade::C),
                  account.AddBlock(201, Attribute::Fire, 9, Grade::A),
                  account.AddBlock(202, Attribute::Fire, 9, Grade::A),
                  account.AddBlock(201, Attribute::Electric, 9, Grade::A),
                  account.AddBlock(302, Attribute::Fire, 9, Grade::C),
                  account.AddBlock(201, Attribute::Fire, 5, Grade::A)};
    account.blocks.userDeckBlock[0] = JoinList({starterDeck[0], starterDeck[1], starterDeck[2], b[0]});
    account.monsters = {.userDeckMonster = {}, .userMonster = {}, .monCollection = {}, .monHatchData = {}};
    const Names m{account.AddMonster(1, 9, Grade::C), account.AddMonster(2, 5, Grade::C),
                  account.AddMonster(6, 9, Grade::A), account.AddMonster(2, 5, Grade::A),
                  account.AddMonster(2, 9, Grade::C), account.AddMonster(3, 9, Grade::C),
                  account.AddMonster(6, 5, Grade::C)};
    // Filled in last, because the IDs come from the calls that add the monsters.
    account.monsters.userDeckMonster = {m[0] + "/empty", "empty/empty"};

    // Each sort starts from the reverse of the order shown, so that no tie is left standing by the sort before.
    const auto shown = [this](const Names& ids) {
        // Writes the order as digits, each the index of an ID in the list given. Tiles that are
        // not in that list, such as the starter blocks, are left out.
        std::string order;
        for (const std::string& tile : Tiles()) {
            if (const auto at = std::ranges::find(ids, tile); at != ids.end())
                order += std::to_string(at - ids.begin());
        }
        return order;
    };
    const auto sortFromReverse = [](CollectionScreen& screen, const std::function<void()>& sort) {
        std::ranges::reverse(screen.slotList);
        sort();
    };
    // By option, from the second to the last and then the first.
    const auto expectOrders = [&](CollectionScreen& screen, const Names& ids, const Names& orders) {
        // With seven orders the steps 1 to 7 give the options 1 to 6 and then 0.
        for (int step = 1; step <= std::ssize(orders); ++step) {
            const int option = step % std::ssize(orders);
            sortFromReverse(screen, [&] { Tap({"Sort", "Option" + std::to_string(option)}); });
            EXPECT_EQ(shown(ids), orders[option]) << "option " << option;
        }
    };
    const auto expectExpendableFirst = [&](CollectionScreen& screen, auto& sorter, const Names& ids,
                                           const std::string& order) {
        // A second sorter is set on the same list, so the order used for destroying is checked
        // without an option being tapped.
        sorter.SetSortManager(screen.slotList);
        sortFromReverse(screen, [&] { sorter.ResetSort(); });
        EXPECT_EQ(shown(ids), order) << "destroy";
    };

    Open("tab_block");
    // In the first order, 012354, the deck member b[0] leads in spite of its grade C. The A blocks
    // follow, with b[5] behind the others for its level 5, and b[4] with grade C comes last.
    expectOrders(Blocks(), b, {"012354", "123540", "045123", "412305", "054123", "301254", "125430"});
    expectExpendableFirst(
        Blocks(), ui::Build<BlockSortManager>(Blocks().Owner(), SortManager::Layout, SortManager::SortState::Destroy),
        b, "045123");
    Tap({"tab_monster"});
    expectOrders(Monsters(), m,
                 {"0523416", "2354160", "5164032", "5420163", "1635420", "5234160", "0234165", "2653410", "0341526"});
    expectExpendableFirst(
        Monsters(),
        ui::Build<MonsterSortManager>(Monsters().Owner(), SortManager::Layout, SortManager::SortState::Destroy), m,
        "0164325");
}

TEST(Power, CountsABlocksAttackOnceForEachTargetAndDetectionLevel) {
    // Attack 100 x 1.5 + 10% x 80 = 158; defence 1000 / (1 - 0.2) / (1 - 0.5) = 2500.
    const auto fill = [](auto status) {
        // The status comes in by value and its type is kept, so the fields that only blocks have
        // go through unchanged.
        status.hp = 1000;
        status.atk = 100;
        status.def = 2500;
        status.atkSpeed = 1.5f;
        status.critical = 10;
        status.avoidance = 50;
        return status;
    };
    // The block's attack counts 3 x 2 times: 158 x 6 + 2500 = 3448. The monster's counts once: 158
    // + 2500 = 2658.
    EXPECT_EQ(BlockInformation::GetBlockPowerStat(fill(BlockStatusData{.detectionLevel = 2, .atkTargetCnt = 3})), 3448);
    EXPECT_EQ(MonsterInformation::GetMonsterPowerStat(fill(MonsterStatusData{})), 2658);
}

TEST_F(CollectionTest, AShapeSettlesAfterATurnAndACreatureStaysTurned) {
    const auto turn = [this] {
        Object& model = *game->Find("InfoUI/Turn");
        game->Press(At("InfoUI"));
        game->MoveTo(At("InfoUI") + Vec2(40, 0), 0.2);
        EXPECT_NE(model.LocalRotation(), kNoRotation);
        game->Release();
        game->Wait(0.5);
        // For a rotation, w is the cosine of half the angle, so below 0.999 means a turn of more
        // than about 5 degrees. The sign is dropped because a quaternion and its negative are the
        // same rotation.
        return std::abs(model.LocalRotation().w) < 0.999f;
    };
    Open("tab_block");
    Tap({"DeckSlot1"});
    EXPECT_FALSE(turn());
    Tap({"Information/Close", "tab_monster", bee});
    EXPECT_TRUE(turn());
}

TEST_F(CollectionTest, EveryImprovementShowsEverywhereAndIsStored) {
    const std::string dragon = account.AddMonster(10, 140, Grade::SS);
    // Evolution changes the kind from 10 to 11 but keeps the serial, so the ID itself changes.
    const std::string evolved = MakeMonsterID(11, SerialOf(dragon));
    // The dragon is in both groups, so its new ID has to replace the old one in each of them, not
    // just in the group shown.
    account.monsters.userDeckMonster = {dragon + "/empty", bee + "/" + dragon};
    Open("tab_monster");
    Tap({"DeckSlot0"});
    MonsterInformation& info = *Monsters().monInfo;
    EXPECT_EQ(game->TextOf("Information/Level"), "140 / 150");
    std::string power = game->TextOf("Power");
    // Puts the new text in place of the old and compares the two, so each call measures the change
    // since the call before.
    const auto powerChanged = [&] { return std::exchange(power, game->TextOf("Power")) != game->TextOf("Power"); };

    // Level 150 is the limit of this grade, so the text drops the second number; the next grade
    // brings it back as 150 / 200.
    info.UpdataInfoByLevelUp(150, 7);
    EXPECT_EQ(game->TextOf("Information/Level"), "150");
    EXPECT_EQ(game->TextOf("DeckSlot0"), "LV 150");
    EXPECT_EQ(game->TextOf(dragon), "LV 150");
    EXPECT_TRUE(powerChanged());

    info.UpdataInfoByGradeUp();
    EXPECT_EQ(game->TextOf("Information/Level"), "150 / 200");
    EXPECT_FALSE(game->Sees("grade_up"));
    EXPECT_TRUE(powerChanged());

    info.UpdateInfoByEvolution(*Store().dataTable.GetMonsterStatusData(11, 150, Grade::SSS));
    game->Frame();
    EXPECT_TRUE(game->Reads("LEGENDARY"));
    EXPECT_FALSE(game->Sees("evolve"));
    EXPECT_TRUE(powerChanged());
    EXPECT_EQ(game->Find("InfoUI")->GetInChildren<ModelView>()->model, Content().monsterConfig.GetMonsterObject(11));
    EXPECT_THAT(Tiles(true), ElementsAre(evolved));
    EXPECT_FALSE(Monsters().isDeckChange) << "the new id is saved with the monster";
    // Empties the group shown, so the save must have the evolved ID in the second group alone.
    Tap({"use_cancel"});

    const UserMonsterData stored = Stored().monsters;
    EXPECT_THAT(stored.userDeckMonster, ElementsAre("empty/empty", bee + "/" + evolved));
    // The 7 passed with the level comes back here as the last field.
    EXPECT_EQ(stored.userMonster.back(), (MonsterData{evolved, Grade::SSS, 150, 7}));
    EXPECT_EQ(stored.monCollection.back(), 11);
}

TEST_F(CollectionTest, TheBookLightsWhatWasEverOwnedAndFollowsTheLanguage) {
    Open("tab_monster");
    Tap({"monster_book"});
    EXPECT_FALSE(game->Find("Entry12/Dimmed"));
    EXPECT_TRUE(game->Find("Entry1/Dimmed"));
    Tap({"Book/Close"});

    // Written straight into the store while the book is closed. Opening it again has to pick up
    // both the new entry and the new language.
    Store().myMonsterData.monCollection.push_back(1);
    LanguageManager::Instance()->SetLanguage(Language::Korean, {});
    Tap({"monster_book"});
    EXPECT_FALSE(game->Find("Entry1/Dimmed"));
    EXPECT_EQ(game->TextOf("Entry1"), Content().dataTable.monStatDataDic.at(1).korName);
    // The two kinds found at first and the one added make three.
    EXPECT_THAT(game->TextOf("Found"), testing::StartsWith("3/"));
    EXPECT_EQ(game->TextOf("Sort"), "기본");
}

TEST_F(CollectionTest, TrainingWaitsForAFullTeamAndAPickCanBeUndoneFromEitherEnd) {
    const Names fire{"Candidates/" + account.AddMonster(9), "Candidates/" + account.AddMonster(15),
                     "Candidates/" + account.AddMonster(17)};
    const std::string water = "Candidates/" + penguin;
    Open("tab_monster");
    const auto highlighted = [this](const std::string& tile) {
        return game->Find(tile)->GetInChildren<theme::GradeCard>()->selectObj->IsActive();
    };

    Tap({"training", "Mission2/train_team"});
    EXPECT_EQ(game->TextOf("Demand"), "Fire 2  Water 1 ");
    Tap({fire[0], fire[1], fire[2]});
    // The mission takes two fire monsters and both places are filled, so the third pick is
    // ignored. Training then waits for the water monster.
    EXPECT_FALSE(highlighted(fire[2]));
    EXPECT_FALSE(game->CanTap("train"));
    Tap({water});
    EXPECT_TRUE(game->CanTap("train"));

    // One pick is undone from its place in the team and the other from its tile in the list. Both
    // tiles must lose their mark.
    Tap({"Place0", fire[1]});
    EXPECT_FALSE(highlighted(fire[0]) || highlighted(fire[1]));
    EXPECT_FALSE(game->CanTap("train"));
    Tap({fire[2], fire[0], "train", "Mission0/train_team"});
    // Another mission opens without the picks of the last one: the water tile is there but
    // unmarked.
    EXPECT_FALSE(highlighted(water));
    EXPECT_FALSE(game->Find(fire[0]));
    // Sending a team off leaves the monsters themselves unchanged in the save.
    EXPECT_EQ(Stored().monsters, account.monsters);
}

class LobbyTutorialTest : public CollectionTest {
protected:
    void Begin() {
        account.play.maxClearStage = 0;
        Launch(account);
        // The step is set between the launch and the lobby, so that the lobby finds it when it
        // opens.
        Prefs::SetInt(GameManager::kTutoStepKey, 1);
        game->UntilScene("Lobby");
    }

    static bool Running() { return GameManager::Instance()->isTuto; }
};

TEST_F(LobbyTutorialTest, OffersOnlyItsOwnStepAndEndsWithBothDecksEdited) {
    Begin();
    const Names others{"tab_shop",   "Gems/Plus", "settings", "DeckGroup2",  "AddGroup", "affinity",
                       "tab_summon", "tab_hatch", "Destroy",  "Sort",        "cancle",   "level_up",
                       "grade_up",   "evolve",    "Details",  "monster_book"};
    // The check runs along with the tutorial's steps: no control in the list may react, and a tap
    // where the information closes must leave it open.
    ASSERT_TRUE(FollowLobbyTutorial(*game, [&] {
        for (const std::string& control : others) EXPECT_FALSE(game->CanTap(control)) << control;
        if (!game->Sees("Information")) return;
        game->TapAt(At("Information/Close"));
        EXPECT_TRUE(game->Sees("Information"));
    }));

    EXPECT_FALSE(Running());
    // The tutorial has gone from step 1 to 3, and controls that were blocked, such as the level
    // button, can be used again.
    EXPECT_EQ(Prefs::GetInt(GameManager::kTutoStepKey), 3);
    Tap({"tab_monster", "DeckSlot0", "level_up"});
    const PreparedAccount stored = Stored();
    EXPECT_NE(stored.blocks.userDeckBlock[0], account.blocks.userDeckBlock[0]);
    EXPECT_EQ(stored.monsters.userDeckMonster[0], penguin + "/empty");
}

TEST_F(LobbyTutorialTest, SkipsAChapterWithNothingToPlaceAndEndsWithItsLobby) {
    // Cuts the blocks down to the number that a deck holds, so none is left over to place.
    account.blocks.userBlock.resize(CONSTANTS::blockDeckCount);
    Begin();
    Tap({"TutoBlockTab", "TutoMonsterTab", "tuto_next"});
    // Reaching the end of the chapters doesn't stop the tutorial by itself; it is over once the
    // lobby has been loaded again.
    EXPECT_TRUE(Running());

    Scenes::Load("Lobby");
    game->Wait(0.5);
    EXPECT_FALSE(Running());
    Tap({"tab_block", "Blocks/Close", "settings"});
}

}  // namespace
}  // namespace gridhold
