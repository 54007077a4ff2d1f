/*
 * Runs the lobby's bars, tabs, windows and popups. Two connections made in OnStart bring in
 * currency news: a change rewrites the matching label, and a want opens the shop at the right
 * shelves. Tab switches go through TapClick, which keeps targetIndex as the record of the open tab
 * and leaves panel and icon to ShowTab. Popups are built by name on first request and kept in
 * lobbyUIDic.
 */
#include "lobby/shell/lobby_ui_manager.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "foundation/services/apply_language.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/widgets.h"
#include "lobby/shell/earn_effect.h"
#include "lobby/shell/lobby_manager.h"
#include "lobby/shop/shop_ui_handler.h"
#include "lobby/windows/daily.h"
#include "lobby/windows/quests.h"

namespace gridhold {
namespace {

// Closed and open.
constexpr const char* kTapBtnSprite[] = {"tab_closed", "tab_open"};
constexpr float kIconRise = 30;
constexpr float kIconGrowth = 1.2f;
constexpr float kIconSeconds = 0.2f;

const UserPlayData& Play() { return DataManager::Instance()->myPlayData; }

}  // namespace

void LobbyUIManager::OnStart() {
    GameManager::Instance()->currencyChanged.Connect(*this, [this](int itemID) { UpdateCurrencyUI(itemID); });
    GameManager::Instance()->currencyWanted.Connect(*this, [this](int itemID) {
        // A lesson must not be led away from the screen that it teaches.
        if (!GameManager::Instance()->isTuto) OpenCurrencyList(itemID);
    });
    LoadUserInfo();
    // LoadUserInfo fills gold, gems and level but not energy, so energy needs its own call.
    UpdateCurrencyUI(ItemId::kEnergy);
    lobbyApplyLanguage->SetLanguage();
}

void LobbyUIManager::UpdateCurrencyUI(int itemID) {
    if (itemID == ItemId::kGold) UpdateGold();
    if (itemID == ItemId::kGem) gemTMP->SetText(std::to_string(Play().gem));
    if (itemID == ItemId::kEnergy) energyTMP->SetText(fmt::format("{}/{}", Play().energy, Play().maxEnergy));
}

void LobbyUIManager::UpdateGold() { goldTMP->SetText(std::to_string(Play().coin)); }

void LobbyUIManager::LoadUserInfo() {
    UpdateGold();
    UpdateCurrencyUI(ItemId::kGem);
    userLevelTMP->SetText(std::to_string(Play().level));
    userExpSlider->SetRange(0, static_cast<float>(DataManager::GetUserLevelMaxExp(Play().level)));
    userExpSlider->SetValue(static_cast<float>(Play().levelExp));
}

void LobbyUIManager::EarnGem(int gem) {
    // With 30 gems, -50 gives -20 and nothing happens, while -30 gives 0 and goes through. The
    // saturating sum keeps a huge gain from wrapping round to a negative total and being refused.
    if (SaturatingAdd(Play().gem, gem) >= 0) GameManager::UpdateCurrency(ItemId::kGem, gem);
}

ui::Rect& LobbyUIManager::IconOf(int itemID) const {
    switch (itemID) {
        case ItemId::kGold: return *goldImgTrf;
        case ItemId::kGem: return *gemImgTrf;
        case ItemId::kEnergy: return *energyImgTrf;
        default: return *bagImgTrf;
    }
}

void LobbyUIManager::PlayEarnEffect(int itemID) { EarnEffect::Create(*earnEffParent).PlayEffect(itemID); }

void LobbyUIManager::TapClick(int n) {
    theme::PlayClick();
    const int previous = targetIndex;
    if (previous != kNoTab) ShowTab(previous, false);
    // A tap on the open tab closes it: with 2 open, TapClick(2) leaves kNoTab and brings homePanel
    // back. With nothing open, CloseTabUI passes -1, which equals previous, so no tab changes.
    targetIndex = n == previous ? kNoTab : n;
    if (targetIndex != kNoTab) ShowTab(targetIndex, true);

    homePanel->SetActive(targetIndex == kNoTab);
    lobbyManager->lobbyMap->SetActive(targetIndex == kNoTab || targetIndex == kStageTab);
}

void LobbyUIManager::ShowTab(int n, bool open) {
    tapBtnImage[n]->SetPicture(kTapBtnSprite[open ? 1 : 0]);
    uiPanelArr[n]->SetActive(open);

    Object& icon = tapIconRect[n]->Owner();
    // After quick taps the last tween may still be running, and without the kill both would move
    // the icon.
    tween::Kill(icon);
    if (open) tapIconRect[n]->SetAnchoredPosition({0, 0});
    tween::LocalMoveY(icon, open ? kIconRise : 0, kIconSeconds);
    tween::Scale(icon, open ? kIconGrowth : 1, kIconSeconds);
}

void LobbyUIManager::OpenGemShop() { OpenCurrencyList(ItemId::kGem); }

void LobbyUIManager::OpenGoldEnergyShop() { OpenCurrencyList(ItemId::kGold); }

void LobbyUIManager::OpenCurrencyList(int itemID) {
    // TapClick toggles, so calling it while the shop is open would close the shop instead.
    if (targetIndex != kShopTab) OpenShopUI();
    shopUI->OpenCurrencyList(itemID);
}

void LobbyUIManager::OnClickDailyButton() { dailyUI->Owner().SetActive(true); }

void LobbyUIManager::OnClickQuestButton() { questUI->Owner().SetActive(true); }

void LobbyUIManager::OpenUI(Object& ui) { theme::PlayOpening(ui); }

Object& LobbyUIManager::LoadPopUpUI(const std::string& name) {
    // operator[] adds a null entry for a new name, and the reference lets the built object be
    // stored there below. An unknown name logs an error and gets an empty hidden box, which is
    // kept like any other.
    Object*& popup = lobbyUIDic[name];
    if (popup) return *popup;

    const auto layout = popUpTemplates.find(name);
    if (layout == popUpTemplates.end()) Log::Error("There is no popup \"{}\"", name);
    ui::Node node = layout == popUpTemplates.end() ? ui::Box() : layout->second();
    popup = &ui::Build(*popOverlayCanvas, node.Name(name).Hidden());
    return *popup;
}

}  // namespace gridhold
