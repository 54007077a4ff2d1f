#include <set>

#include "engine/core/resources.h"
#include "foundation/data/content.h"
#include "foundation/widgets/item_slot.h"
#include "foundation/widgets/widgets.h"
#include "lobby/lobby_content.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "lobby/widgets/destroy_result.h"
#include "lobby/widgets/gacha_grade_information.h"
#include "lobby/widgets/pagers.h"
#include "lobby/widgets/ui_status_info.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

using testing::ElementsAre;

class LobbyWidgetsTest : public GameTest {
protected:
    void SetUp() override { OpenLobby(); }

    static Object& Show(const ui::Node& node) { return ui::Build(*LobbyUIManager::Instance()->popOverlayCanvas, node); }

    static ui::PointerEvent Moving(float x) { return {.delta = {x, 0}}; }
};

TEST(LobbyConfig, AFaultNamesTheFileAndTheCause) {
    const std::string shipped = *Resources::Read("Config/LobbyConfig.json");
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
        const auto config = ParseLobbyConfig(text.replace(text.find(each.from), each.from.size(), each.to));
        ASSERT_FALSE(config) << each.cause;
        EXPECT_THAT(config.Error().message,
                    testing::AllOf(testing::HasSubstr("LobbyConfig.json"), testing::HasSubstr(each.cause)));
    }
}

TEST(LobbyConfig, TheShopSellsEveryItemThatHasAUse) {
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
    const auto shown = [&] {
        return std::ranges::count_if(result.itemSlotList,
                                     [](ItemSlot* slot) { return slot->slotRect->Owner().IsActive(); });
    };
    popup.SetActive(true);
    result.OpenDestroyResult({{2001, 12}, {1002, 3}, {3001, 1}});
    EXPECT_EQ(shown(), 1);
    game->Wait(0.15);
    EXPECT_EQ(shown(), 2);
    game->Wait(0.4);
    EXPECT_EQ(result.itemSlotList.back()->slotRect->AnchoredPosition(), Vec2(0));

    game->Tap("Pop_DestroyResult/ok");
    EXPECT_EQ(result.itemGrid->ChildCount(), 0);
    EXPECT_EQ(&LobbyUIManager::Instance()->LoadPopUpUI(DestroyResult::kName), &popup);
}

TEST_F(LobbyWidgetsTest, OddsShowAsPercentForTheGradesThatCanBeDrawn) {
    auto& table = *Show(GachaGradeTable()).Get<GachaGradeInformation>();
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
    for (const Swipe swipe : {Swipe{300, 5, 2}, Swipe{600, 0, 1}, Swipe{40, 20, 0}, Swipe{40, 20, 0},
                              Swipe{-1700, 0, 2}, Swipe{-40, -20, 3}, Swipe{-40, -20, 3}}) {
        pager.OnBeginDrag({});
        pager.OnDrag(Moving(swipe.distance));
        pager.OnEndDrag(Moving(swipe.lastMovement));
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
    for (const Swipe swipe : {Swipe{0.55f, -5, 0.5f}, Swipe{0.55f, -30, 0.75f}, Swipe{0.1f, 30, 0}, Swipe{0, 30, 0}}) {
        pager.OnBeginDrag({});
        pager.scrollbar->SetValue(swipe.draggedTo);
        pager.OnEndDrag(Moving(swipe.lastMovement));
        game->Wait(0.3);
        EXPECT_FLOAT_EQ(pager.scrollbar->Value(), swipe.settlesAt);
    }
}

}  // namespace
}  // namespace gridhold
