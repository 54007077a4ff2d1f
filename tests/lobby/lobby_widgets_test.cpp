/*
 * Tests widgets of the lobby singly, mostly by building them as loose nodes on the overlay canvas
 * of an open lobby and calling their methods directly. Pointer events are made by hand where a
 * gesture's exact numbers matter, and the tests let frames or short times pass before they read a
 * result that is animated or delayed. The config tests stand apart: they need no running game and
 * read the shipped JSON and the content tables.
 */
#include <set>

#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "foundation/data/content.h"
#include "foundation/widgets/item_slot.h"
#include "foundation/widgets/widgets.h"
#include "lobby/blocks/block_slot_maker.h"
#include "lobby/lobby_content.h"
#include "lobby/monsters/monster_card.h"
#include "lobby/shell/earn_effect.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "lobby/shell/scene_exits.h"
#include "lobby/widgets/destroy_result.h"
#include "lobby/widgets/gacha_grade_information.h"
#include "lobby/widgets/pagers.h"
#include "lobby/widgets/sort_slot.h"
#include "lobby/widgets/ui_status_info.h"
#include "pilot/stage/stage_accounts.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/result/game_clear_ui_handler.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

using testing::ElementsAre;

class LobbyWidgetsTest : public GameTest {
protected:
    // Show builds on a canvas of LobbyUIManager, so the lobby has to be open before a test body
    // runs.
    void SetUp() override { OpenLobby(); }

    // The canvas becomes the parent of what is built; callers get a reference and do not own it.
    static Object& Show(const ui::Node& node) { return ui::Build(*LobbyUIManager::Instance()->popOverlayCanvas, node); }

    // Only the sideways movement is filled in; position and everything else keep their defaults.
    static ui::PointerEvent Moving(float x) { return {.delta = {x, 0}}; }
};

TEST(LobbyConfig, AFaultNamesTheFileAndTheCause) {
    const std::string shipped = *Resources::Read("Config/LobbyConfig.json");
    // The unchanged text must parse first, so that a failure below comes from the one edit made to
    // it.
    ASSERT_TRUE(ParseLobbyConfig(shipped));
    struct Case {
        std::string from;
        const char* to;
        const char* cause;
    };
    for (const Case& each :
         {Case{"\"itemID\": 1001", "\"itemID\": 77", "no item 77"}, Case{"\"price\": ", "\"price\": -", "above 0"},
          Case{"\"priceType\": 0", "\"priceType\": 2", "no price type 2"},
          Case{"\"flyer\"", "\"flier\"", "flyer: missing"}}) {
        std::string text = shipped;
        // Edits the first match in a fresh copy. Should the shipped file no longer contain the
        // text, find returns npos and replace throws std::out_of_range, so a case cannot pass by
        // changing nothing.
        const auto config = ParseLobbyConfig(text.replace(text.find(each.from), each.from.size(), each.to));
        ASSERT_FALSE(config) << each.cause;
        EXPECT_THAT(config.Error().message,
                    testing::AllOf(testing::HasSubstr("LobbyConfig.json"), testing::HasSubstr(each.cause)));
    }
}

TEST(LobbyConfig, TheShopSellsEveryItemThatHasAUse) {
    // Starts with every item of the config and strikes out what a shelf sells. The set is sorted,
    // so the two that remain are expected in ascending order of ID.
    std::set<int> unsold;
    for (const Item& item : Content().itemConfig.itemList) unsold.insert(item.id);
    for (const ShopShelf& shelf : LobbyContent().shelves) {
        for (const ShopOffer& offer : shelf.offers) unsold.erase(offer.itemID);
    }
    EXPECT_THAT(unsold, ElementsAre(ItemId::kGem, ItemId::kExpRelic));
}

TEST_F(LobbyWidgetsTest, DestroyRewardsFlyInOneByOneInAPopupThatIsMadeOnce) {
    Object& popup = LobbyUIManager::Instance()->LoadPopUpUI(DestroyResult::kName);
    EXPECT_FALSE(popup.IsActive());
    DestroyResult& result = *popup.Get<DestroyResult>();
    // Counts the active slots only, because the list may also hold slots whose turn has not come.
    const auto shown = [&] {
        return std::ranges::count_if(result.itemSlotList,
                                     [](ItemSlot* slot) { return slot->slotRect->Owner().IsActive(); });
    };
    popup.SetActive(true);
    // The pairs are item ID and count. The first slot shows at once and the second within 0.15
    // seconds; after 0.55 seconds in all, the last one has to rest at offset 0 in its place.
    result.OpenDestroyResult({{2001, 12}, {1002, 3}, {3001, 1}});
    EXPECT_EQ(shown(), 1);
    game->Wait(0.15);
    EXPECT_EQ(shown(), 2);
    game->Wait(0.4);
    EXPECT_EQ(result.itemSlotList.back()->slotRect->AnchoredPosition(), Vec2(0));

    // Closing empties the grid but keeps the popup, and the next load must return the same object,
    // which comparing the addresses proves.
    game->Tap("Pop_DestroyResult/ok");
    EXPECT_EQ(result.itemGrid->ChildCount(), 0);
    EXPECT_EQ(&LobbyUIManager::Instance()->LoadPopUpUI(DestroyResult::kName), &popup);
}

TEST_F(LobbyWidgetsTest, OddsShowAsPercentForTheGradesThatCanBeDrawn) {
    auto& table = *Show(GachaGradeTable()).Get<GachaGradeInformation>();
    // Reads the active rows only. One table serves both calls, so rows hidden for four grades have
    // to come back for six. Each expected list adds up to 100%.
    const auto rowsFor = [&](std::span<const int> odds) {
        table.OpenInformationPop(odds);
        std::vector<std::string> rows;
        for (const GachaGradeUI* row : table.gradeUI_Arr) {
            if (row->Owner().IsActive()) rows.push_back(row->percentTMP->GetText());
        }
        return rows;
    };
    EXPECT_THAT(rowsFor(CONSTANTS::blockNormalGachaGradeProbability), ElementsAre("70%", "25%", "4.9%", "0.1%"));
    EXPECT_THAT(rowsFor(CONSTANTS::blockHighGachaGradeProbability),
                ElementsAre("65%", "30%", "4.55%", "0.34%", "0.1%", "0.01%"));
}

TEST_F(LobbyWidgetsTest, StatisticsAreBoundByNameAndDifferForBlocksAndMonsters) {
    auto& info = *Show(StatusInfoPopup(true)).Get<UI_StatusInfo>();
    const auto value = [&](UI_StatusInfo::Texts place) { return info.GetTMP(place)->GetText(); };
    info.OpenMonDetailStatusPop(
        {.monID = {}, .korName = {}, .engName = {}, .classNum = 2, .critical = 7.5f, .atkRange = 3});
    EXPECT_EQ(value(UI_StatusInfo::MaxTargetCntTMP), "3");
    EXPECT_EQ(value(UI_StatusInfo::CriTMP), "7.5%");
    EXPECT_EQ(value(UI_StatusInfo::AtkRangeTMP), "3.0");
    EXPECT_EQ(value(UI_StatusInfo::DiffLevelTMP), "");

    // Reopens the same popup for a block, so every text must be written anew: the level that
    // stayed blank for a monster is filled, and the target count falls from 3 to 2.
    info.OpenDetailStatusPop({.shapeLevel = 2, .pieceLevel = 1, .atkTargetCnt = 2});
    EXPECT_EQ(value(UI_StatusInfo::MaxTargetCntTMP), "2");
    EXPECT_EQ(value(UI_StatusInfo::DiffLevelTMP), "LV 4");
    EXPECT_EQ(info.GetImage(0), nullptr);
    game->Wait(0.3);
    EXPECT_TRUE(game->Reads("Detection Level"));
    game->CheckScreen();
}

TEST_F(LobbyWidgetsTest, TheStripPagerTurnsForALongDragOrAFlick) {
    auto& pager = Show(ui::Box()).Add<NewScrollManager>();
    // A page is 1000 wide, and the pager starts on page 2.
    pager.panelWidth = 1000;
    for (int page = 0; page < kPageCount; ++page) {
        pager.popArray.push_back(&ui::Build(pager.Owner(), ui::Box().Hidden()));
        pager.tapBtnImage.push_back(Show(ui::Picture("")).Get<ui::Image>());
    }
    struct Swipe {
        float distance;
        float lastMovement;
        int page;
    };
    // Each swipe starts from the page reached before. 300 with a last movement of 5 is neither
    // long nor quick and stays on 2, while 600 passes half a page and turns to 1. A drag of 40
    // turns when it ends with a movement of 20, but not beyond page 0 or 3. From 0, -1700 rounds
    // to two pages.
    for (const Swipe swipe : {Swipe{300, 5, 2}, Swipe{600, 0, 1}, Swipe{40, 20, 0}, Swipe{40, 20, 0},
                              Swipe{-1700, 0, 2}, Swipe{-40, -20, 3}, Swipe{-40, -20, 3}}) {
        pager.OnBeginDrag({});
        pager.OnDrag(Moving(swipe.distance));
        pager.OnEndDrag(Moving(swipe.lastMovement));
        // Leaves time for the slide to finish before the position is compared.
        game->Wait(0.6);
        EXPECT_EQ(pager.Page(), swipe.page) << swipe.distance;
        EXPECT_FLOAT_EQ(pager.Owner().LocalPosition().x, 1000.0f * static_cast<float>(kMiddlePage - swipe.page));
        EXPECT_TRUE(pager.popArray[swipe.page]->IsActive());
    }
}

TEST_F(LobbyWidgetsTest, TheScrollbarPagerSettlesOnAPage) {
    Object& bar = Show(theme::Bar());
    auto& pager = bar.Add<ScrollManager>();
    pager.scrollbar = bar.Get<ui::Slider>();
    game->Frame();
    struct Swipe {
        float draggedTo;
        float lastMovement;
        float settlesAt;
    };
    // Stops lie 0.25 apart. From 0.55 a slow release settles on the nearest, 0.5, while a quick
    // movement of -30 goes on to 0.75. A quick movement the other way cannot go below 0.
    for (const Swipe swipe : {Swipe{0.55f, -5, 0.5f}, Swipe{0.55f, -30, 0.75f}, Swipe{0.1f, 30, 0}, Swipe{0, 30, 0}}) {
        pager.OnBeginDrag({});
        pager.scrollbar->SetValue(swipe.draggedTo);
        pager.OnEndDrag(Moving(swipe.lastMovement));
        game->Wait(0.3);
        EXPECT_FLOAT_EQ(pager.scrollbar->Value(), swipe.settlesAt);
    }
}

TEST_F(LobbyWidgetsTest, AListOnAPageIgnoresADragThatSetsOffSideways) {
    // The content is 5000 high, so the list has room to move and an offset of 0 means that the
    // drag was ignored.
    Object& view = Show(ui::Box(ui::Box().Height(5000).Anchor(ui::kTop)).CatchTouches());
    auto& list = view.Add<ScrollScript>(&ui::RectOf(view.Child(0)), ui::kY);
    const Vec2 middle = game->CenterOf(view);
    // The larger part of the movement decides: 150 sideways against 100 upward leaves the list
    // alone, and the reverse scrolls it.
    game->Drag(middle, middle + Vec2(150, 100));
    EXPECT_EQ(list.Offset(), 0);
    game->Drag(middle, middle + Vec2(100, 150));
    EXPECT_GT(list.Offset(), 100);
}

TEST_F(LobbyWidgetsTest, ASortOptionReportsItselfOnlyWhenItTurnsOn) {
    SortSlot& slot = Show(ui::Box()).Add<SortSlot>();
    ui::Build(slot.Owner(),
              ui::ToggleOf(ui::Box(ui::Label("Level", 40).Ref(slot.nameText)), ui::Box()).Ref(slot.toggle));
    std::vector<std::string> heard;
    slot.SetSortSlot(3, [&](int order, const std::string& name) { heard.push_back(std::to_string(order) + name); });
    // Choosing turns the toggle on and is heard once. Turning it off afterwards must stay silent,
    // or two sort options that change places would both report.
    slot.ChoiceToggle();
    slot.toggle->SetOn(false);
    EXPECT_THAT(heard, ElementsAre("3Level"));
}

TEST_F(LobbyWidgetsTest, AMonsterCardOpensItsOwnPanelAndGivesWayToItsGradeUp) {
    // A small layout that fills the card's fields through Ref. The label helper takes the pointer
    // by reference so that the card's own field is set and not a copy.
    const auto layout = [](MonsterCard& card) -> ui::Node {
        const auto label = [](ui::Text*& text) -> ui::Node { return ui::Label("", 40).Ref(text); };
        return ui::Picture("card_0")
            .Name("Card")
            .Size(300)
            .Ref(card.attFrame)
            .Add(theme::Icon("", 200).Ref(card.monImage), label(card.nameText),
                 ui::Box(ui::Box(label(card.hpText), label(card.atkText), label(card.defText)),
                         ui::Box(ui::Box(), theme::CloseButton({})))
                     .Name("CardPanel")
                     .Hidden()
                     .Ref(card.infoPanel));
    };
    auto& card = *Show(ui::Widget<MonsterCard>(layout)).Get<MonsterCard>();
    card.gradeUpCard = &Show(ui::Box().Hidden());
    const MonsterStatusData& row = Content().dataTable.monStatDataDic.at(1);
    card.SetMonsterCard(row);
    game->Tap("Card");
    // The panel's text begins with the HP label, and stof reads just the leading number, so the
    // values after it do not matter.
    EXPECT_FLOAT_EQ(std::stof(game->TextOf("CardPanel")), row.hp);
    game->Tap("CardPanel/Close");
    EXPECT_FALSE(game->Sees("CardPanel"));

    card.GradeUp();
    EXPECT_FALSE(game->Sees("Card"));
    EXPECT_TRUE(card.gradeUpCard->IsActive());
    EXPECT_EQ(MonsterCard::GetGradeNumber("SS"), Grade::SS);
    // A name that is no grade gives -1, so callers must check before using the result as an index.
    EXPECT_EQ(MonsterCard::GetGradeNumber("D"), -1);
}

TEST_F(LobbyWidgetsTest, ALooseBlockTileIsDressedAndStripped) {
    Object& tile = Show(ui::Box());
    auto& maker = tile.Add<BlockSlotMaker>();
    maker.frame = ui::Build(tile, ui::Box());
    maker.blockImage = ui::Build(tile, ui::Box(ui::Picture(""), ui::Picture("")));
    // The picture goes to the second child, index 1, so the block image needs at least two
    // children.
    BlockSlotMaker::SetBlockSprite(*maker.blockImage, "icon_gem");
    EXPECT_EQ(maker.blockImage->Child(1).Get<ui::Image>()->Picture(), "icon_gem");
    maker.ResetBlockSlot();
    // The children are counted after a frame, when their removal has taken effect.
    game->Frame();
    EXPECT_EQ(tile.ChildCount(), 0);
}

TEST_F(LobbyWidgetsTest, ASceneApartGoesBackOneStepAndThenStraightToItsNextScene) {
    // The handle turns false once its object is destroyed, which lets the test see that the scene
    // has gone without touching a dead reference.
    const Handle<Object> holder = Show(ui::Box());
    auto& collection = holder->Add<CollectionManager>();
    for (Object** part :
         {&collection.collectionPanel, &collection.infoPanel, &collection.monsterCam, &collection.monster}) {
        *part = &holder->AddChild("Part");
    }
    // Opens the view of one monster, so the first LoadLobby only returns to the collection and the
    // second leaves the scene.
    collection.OnClickMonsterSlot();
    EXPECT_FALSE(collection.collectionPanel->IsActive());
    collection.LoadLobby();
    game->Frame();
    ASSERT_TRUE(holder);
    EXPECT_TRUE(collection.collectionPanel->IsActive());
    EXPECT_FALSE(collection.monster->IsActive());

    collection.LoadLobby();
    game->Wait(0.1);
    EXPECT_FALSE(holder);
    Show(ui::Box()).Add<EvolutionManager>().GoPickUpScene();
    EXPECT_TRUE(game->UntilScene("IntroScene", 0.1));
}

TEST_F(LobbyWidgetsTest, InAStageARewardFliesToTheEmblemOfTheResult) {
    OpenStage(*game, 1);
    // The effect removes itself when it ends, so it is held by a handle that can be tested for
    // that.
    const Handle<EarnEffect> effect = EarnEffect::Create(ui::Build(SceneRoot(), ui::Screen(0)));
    effect->PlayEffectInPuzzle(ItemId::kGem);
    Vec2 landing{};
    // The condition also records: it runs again and again while the effect lives, and the last
    // position stored is where the reward was just before it vanished. A small distance to the
    // emblem is therefore allowed.
    game->Until(
        "the landing",
        [&] {
            if (effect) landing = ui::RectOf(effect->Owner().Child(0)).CanvasPosition();
            return !effect;
        },
        1.1);
    const Vec2 emblem = ui::RectOf(*PuzzleUIManager::Instance()->gameClearPanel->clearIconTrf).CanvasPosition();
    EXPECT_LT(glm::distance(landing, emblem), 80);
}

}  // namespace
}  // namespace gridhold
