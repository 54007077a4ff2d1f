/*
 * Builds the whole lobby interface: the home panel, the pages of the tabs, the top and tab bars,
 * the windows and the layers above them. Ref records the parts in LobbyUIManager's fields, through
 * which its other methods reach them. A tab is known by its index alone, so kTabs, the pages, the
 * tab pictures, the icons and the labels must all keep the same order. Layout adds the
 * ApplyLanguage component before anything else, because TabBar fills its lists.
 */
#include "foundation/services/apply_language.h"
#include "foundation/store/data_manager.h"
#include "foundation/widgets/widgets.h"
#include "lobby/shell/energy_clock.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "lobby/shop/shop_ui_handler.h"
#include "lobby/stages/adventure_ui_handler.h"
#include "lobby/widgets/tap_ui.h"
#include "lobby/windows/daily.h"
#include "lobby/windows/inventory_manager.h"
#include "lobby/windows/quests.h"
#include "lobby/windows/setting_handler.h"

namespace gridhold {

using namespace theme;

namespace {

// The order matches the page calls in Layout, and the index is what TapClick receives. A new tab
// needs a page at the same position.
const SubTab kTabs[] = {{"icon_shop", "tab_shop"},
                        {"icon_blocks", "tab_block"},
                        {"icon_map", "tab_stage"},
                        {"icon_monster", "tab_monster"}};

// So that even the largest amount that can be stored stays inside its counter.
constexpr float kTiniestFigure = 8;

// figure and iconRect are references to the lobby's own fields, so the callback writes to those
// fields, not to locals of this function. Ref has to come before Do, which already uses figure.
ui::Node Counter(const char* name, const char* icon, float width, Action onPlus, ui::Text*& figure,
                 ui::Rect*& iconRect) {
    return Pill(icon, width, std::move(onPlus)).Name(name).Anchor(ui::kLeft).Ref(figure).Do([&](Object& pill) {
        figure->SetMinFontSize(kTiniestFigure);
        iconRect = &ui::RectOf(*pill.Find("Icon"));
    });
}

// The clock sits on the outer widget and only the box inside it is hidden. Showing or hiding the
// countdown therefore leaves the clock's own object active.
ui::Node EnergyCountdown() {
    return ui::Widget<EnergyClock>([](EnergyClock& clock) {
        return ui::Box(
            Icon("well:r=20", 0)
                .Size(150, 42)
                .Name("EnergyClock")
                .Hidden()
                .Ref(clock.countdown)
                .Add(Icon("icon_clock:line=2", 32).Anchor(ui::kLeft).At(8, 1), ui::Label("", kSmallSize - 2)
                                                                                   .Tint(kAction.Light())
                                                                                   .Outline(0)
                                                                                   .Stretch(42, 0, 10, 0)
                                                                                   .NoWrap()
                                                                                   .Ref(clock.energyChargeTMP)));
    });
}

std::string NextStageText() {
    // With stage 4 as the highest cleared this names stage 5; once the last stage is cleared it
    // stays at maxStage.
    const int stage = std::min(DataManager::Instance()->myPlayData.maxClearStage + 1, CONSTANTS::maxStage);
    return LanguageManager::GetString("lobby_next_stage", {std::to_string(stage)});
}

// Captures the field itself, not the pointer in it. The buttons are described before the windows
// exist, so a pointer copied here would not yet lead to the window; the field is read at the tap.
// Pass only a field that outlives the button, never a local.
Action Show(Object*& window) {
    return [&window] { window->SetActive(true); };
}

}  // namespace

// Level and experience on the left, then the three counters, and the bag on the right. Each
// counter hands back its figure and its icon's rect, so that amounts can be written and effects
// can find the icon.
ui::Node LobbyUIManager::TopBar(LobbyUIManager& lobby) {
    // Shared by the plus buttons of energy and gold; gems have a shop call of their own.
    const Action goldShop = Bind(lobby, &LobbyUIManager::OpenGoldEnergyShop);
    const Action gemShop = Bind(lobby, &LobbyUIManager::OpenGemShop);
    // Negative margins carry the panel 50 past the left, top and right edges, while its lower edge
    // stays on the bar's.
    return ui::Box(Panel(kDeepPanel).Stretch(-50, -50, -50, 0),
                   Bar(kAdd, {112, 38}).Anchor(ui::kLeft).At(80, -4).Ref(lobby.userExpSlider),
                   Icon("icon_star:line=5", 96)
                       .Anchor(ui::kLeft)
                       .At(8, 4)
                       .Add(ui::Label("", kBodySize)
                                .Name("Level")
                                .Size(66, 50)
                                .NoWrap()
                                .MinFontSize(kTiniestFigure)
                                .At(0, -5)
                                .Ref(lobby.userLevelTMP)),
                   EnergyCountdown().Size(150, 42).Anchor(ui::kLeft).At(244, -48),
                   Counter("Energy", "icon_energy", 220, goldShop, lobby.energyTMP, lobby.energyImgTrf).At(218, 2),
                   Counter("Gold", "icon_coin", 258, goldShop, lobby.goldTMP, lobby.goldImgTrf).At(474, 2),
                   Counter("Gems", "icon_gem", 216, gemShop, lobby.gemTMP, lobby.gemImgTrf).At(766, 2),
                   Tappable(ui::Box(Icon("icon_bag", 76).Ref(lobby.bagImgTrf)), Show(lobby.bagUI))
                       .Name("bag")
                       .Width(94)
                       .Anchor(ui::kRight)
                       .At(-2, 3))
        .Name("TopBar")
        .Height(kTopBarHeight)
        .Anchor(ui::kTop);
}

// Each pass adds one key, one picture, one icon and one label, which keeps the four lists in step.
ui::Node LobbyUIManager::TabBar(LobbyUIManager& lobby) {
    ui::Node row = ui::Row(0).Stretch();
    for (int n = 0; n < std::ssize(kTabs); ++n) {
        // The label is built with no text; this key, at the same index as the label, says what it
        // should read. Keys are appended, so building the bar twice on one component would double
        // them.
        lobby.lobbyApplyLanguage->keyList.push_back(kTabs[n].key);
        row.Add(Tappable(ui::Picture("tab_closed"), Bind(lobby, &LobbyUIManager::TapClick, n))
                    .Name(kTabs[n].key)
                    .Stretch()
                    .NoFeedback()
                    .Ref(lobby.tapBtnImage)
                    .Add(ui::Box(Icon(kTabs[n].icon, 100).Ref(lobby.tapIconRect)).At(0, 20),
                         ui::Label("", kValueSize)
                             .Size(240, 44)
                             .NoWrap()
                             .At(0, -56)
                             .Ref(lobby.lobbyApplyLanguage->languageTMPlist)));
    }
    // The fade is turned upside down by the negative scale and sits on the bar's upper edge. The
    // panel runs past the left, right and bottom edges, the mirror of the top bar.
    return ui::Box(Icon("fade", 0)
                       .StretchX()
                       .Height(70)
                       .Scale(1, -1)
                       .Tint(kDim.WithAlpha(0.55f))
                       .Anchor(ui::kTop, ui::kBottom),
                   Panel({0x5650c8, 0x342a8c, 0x342a8c}).Stretch(-50, 0, -50, -50), row)
        .Name("TabBar")
        .Height(kTabBarHeight)
        .Anchor(ui::kBottom);
}

// Fills the space between the two bars, which is why it is inset by their heights.
ui::Node LobbyUIManager::Home(LobbyUIManager& lobby) {
    // The content of the play button, which opens the stage tab and does not itself start a stage.
    const ui::Node play =
        ui::Row(kGap, Icon("icon_battle", 112).With<Rock>(6.0f, 1.8f),
                ui::Column(8, Caption("lobby_play", 62).Size(330, 70).NoWrap(),
                           Phrase(NextStageText, kValueSize).Tint(kCreamText).Size(330, 40).NoWrap()));
    // The daily and quest shortcuts go through the lobby's click methods and carry alert dots kept
    // in its fields, while settings simply shows its window.
    return ui::Box(ui::Column(36,
                              Shortcut("icon_daily", "daily", Bind(lobby, &LobbyUIManager::OnClickDailyButton))
                                  .Add(AlertDot().Name("DailyAlarm").Ref(lobby.dailyAlarm)),
                              Shortcut("icon_quest", "quests", Bind(lobby, &LobbyUIManager::OnClickQuestButton))
                                  .Add(AlertDot().Name("QuestAlarm").Ref(lobby.questAlarm)))
                       .Anchor(ui::kTopLeft)
                       .At(kMargin, -56),
                   Shortcut("icon_settings", "settings", Show(lobby.settingUI)).Anchor(ui::kTopRight).At(-kMargin, -56),
                   ui::Box(Glow(900, kGlow.WithAlpha(0.7f)).Height(400),
                           ButtonOf(play, kPrimary, Bind(lobby, &LobbyUIManager::TapClick, kStageTab))
                               .Name("lobby_play")
                               .Size(580, 190)
                               .With<Pulse>(0.015f, 1.8f),
                           Sparkles({660, 240}, 4))
                       .Size(580, 190)
                       .Anchor(ui::kBottom)
                       .At(0, 80))
        .Name("Home")
        .Stretch(0, kTopBarHeight, 0, kTabBarHeight);
}

ui::Node LobbyUIManager::Layout(LobbyUIManager& lobby) {
    // TabBar appends to this component's lists, so it has to exist before TabBar is called.
    lobby.lobbyApplyLanguage = &lobby.Owner().Add<ApplyLanguage>();
    // Every page starts hidden and joins uiPanelArr, where its position among the pages is its tab
    // index.
    const auto page = [&lobby](const char* name) -> ui::Node {
        return ui::Box().Name(name).Hidden().Ref(lobby.uiPanelArr);
    };
    // The windows get a sort order of their own above the pages and bars. DontTouch lies on the
    // effect layer, higher than the windows, and blocks all touches beneath it while it is shown.
    return ui::Screen(
        kScreenLayer, Home(lobby).Ref(lobby.homePanel),
        page("ShopTab").Add(ui::Widget<ShopUIHandler>(ShopUIHandler::Layout).Ref(lobby.shopUI)), page("BlockTab"),
        page("StageTab").Add(ui::Widget<AdventureUIHandler>(AdventureUIHandler::Layout)), page("MonsterTab"),
        TopBar(lobby), TabBar(lobby),
        ui::Box(DailyWindow().Hidden().Ref(lobby.dailyUI), QuestWindow().Hidden().Ref(lobby.questUI),
                ui::Widget<SettingHandler>(SettingHandler::Layout).Hidden().Ref(lobby.settingUI),
                BagWindow().Hidden().Ref(lobby.bagUI))
            .Name("Windows")
            .SortOrder(kWindowLayer)
            .Ref(lobby.popOverlayCanvas),
        ui::Box().Name("EarnEffects").Ref(lobby.earnEffParent),
        ui::Box().Name("DontTouch").CatchTouches().SortOrder(kEffectLayer).Hidden().Ref(lobby.dontTouchPanel));
}

}  // namespace gridhold
