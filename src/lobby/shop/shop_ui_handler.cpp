/*
 * Switches the shop's tabs and carries out purchases for gold or gems. A tapped offer is checked
 * against the purse, remembered in currentShopItem and shown in buyPanel; the buy button checks
 * again, then gives the goods and takes the price. currentShopItem is set only while the panel is
 * open.
 */
#include "lobby/shop/shop_ui_handler.h"

#include "engine/core/log.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/widgets.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "lobby/shop/shop_tiles.h"
#include "lobby/widgets/tap_ui.h"

namespace gridhold {
namespace {

constexpr int kCurrencyTab = 0;
constexpr float kGoldOffersOffset = 500;

}  // namespace

void ShopUIHandler::TapClick(int curTabIndex) {
    // Lets OnDisable and OpenCurrencyList ask for the first tab without knowing which one is open.
    if (curTabIndex == tapIndex) return;
    shopPanelList[tapIndex]->Owner().SetActive(false);
    tapIndex = curTabIndex;
    shopPanelList[tapIndex]->Owner().SetActive(true);
    tapUI->MoveTapImage(tapIndex);
}

void ShopUIHandler::OpenCurrencyList(int id) {
    TapClick(kCurrencyTab);
    shopPanelList[kCurrencyTab]->SetOffset(id == ItemId::kGem ? 0 : kGoldOffersOffset);
}

void ShopUIHandler::OnClickShopItem(ShopItem& choiceShopItem) {
    if (!GameManager::CanConsumeCurrency(choiceShopItem.Currency(), choiceShopItem.price)) return;
    currentShopItem = &choiceShopItem;
    const Item& item = *Content().itemConfig.GetItemData(choiceShopItem.itemID);
    theme::SetKey(*itemNameText, item.name);
    theme::SetKey(*itemExplainText, item.explain);
    itemCountTMP->SetText(std::to_string(choiceShopItem.itemValue));
    itemImg->SetPicture(choiceShopItem.itemImg->Picture());
    cost->Set(choiceShopItem.Currency(), choiceShopItem.price);
    buyPanel->SetActive(true);
}

void ShopUIHandler::OnClickBuyButton() {
    // Kept in a local because CloseBuyPanel clears the member. A second tap then finds null and
    // buys nothing.
    const ShopItem* offer = currentShopItem;
    CloseBuyPanel();
    // The purse may have changed since the panel opened.
    if (!offer || !GameManager::CanConsumeCurrency(offer->Currency(), offer->price)) return;
    Log::Debug("currentShopItem{}", offer->itemID);

    DataManager& store = *DataManager::Instance();
    store.EarnItem({{offer->itemID, offer->itemValue}});
    store.ConsumeOneItem(offer->Currency(), offer->price);
    // Currencies skip this, since the item list needs saving only for goods.
    if (!ItemId::IsCurrency(offer->itemID)) store.SaveUserItemList();
    LobbyUIManager::Instance()->PlayEarnEffect(offer->itemID);
}

void ShopUIHandler::CloseBuyPanel() {
    currentShopItem = nullptr;
    buyPanel->SetActive(false);
}

void ShopUIHandler::OnClickCloseButton() { LobbyUIManager::Instance()->CloseTabUI(); }

void ShopUIHandler::OnDisable() {
    // The panel and the tab are reset on leaving, so the shop next appears on its first tab with
    // no offer pending.
    CloseBuyPanel();
    TapClick(kCurrencyTab);
}

}  // namespace gridhold
