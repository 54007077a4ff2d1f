/*
 * Gives the shop's tiles their press behaviour and their two ways to pay. ShopTile turns a press
 * and its release into one call of Choose. A ShopItem hands itself to the shop's purchase panel,
 * while an IAPItem asks for confirmation and then goes to the store.
 */
#include "lobby/shop/shop_tiles.h"

#include "engine/ui/text.h"
#include "foundation/services/iap_manager.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/services/sound_manager.h"
#include "foundation/store/data_manager.h"
#include "lobby/shop/shop_ui_handler.h"
#include "lobby/widgets/tile_motion.h"

namespace gridhold {

void ShopTile::OnPointerUp(const ui::PointerEvent&) {
    // A drag or a disable has already reset the state, so the release that follows buys nothing.
    if (state != ShopSlotState::Choice) return;
    SetState(ShopSlotState::None);
    PlaySound(SfxType::Click);
    Choose();
}

void ShopTile::SetState(ShopSlotState next) {
    // exchange returns the old state, so a repeat, such as disabling an idle tile, starts no
    // scaling.
    if (std::exchange(state, next) == next) return;
    PressScale(Owner(), next == ShopSlotState::Choice ? kPressedScale : 1);
}

int ShopItem::Currency() const { return priceType == PriceType::Gold ? ItemId::kGold : ItemId::kGem; }

void ShopItem::Choose() { shopUIHandler->OnClickShopItem(*this); }

IAPItem::IAPItem(int index)
    : productIndex(index),
      itemID(ItemId::kGem),
      itemValue(IAPManager::GemsOf(IAPManager::consumable_productId[index])) {}

void IAPItem::OnStart() {
    // Covers a store that has already answered; the connection below covers one that answers
    // later.
    ShowPrice();
    IAPManager::Instance()->ready.Connect(*this, [this] { ShowPrice(); });
}

void IAPItem::ShowPrice() {
    const Product* product = IAPManager::Instance()->GetProduct(productIndex);
    if (product) priceTMP->SetText(product->localizedPriceString + " " + product->isoCurrencyCode);
}

void IAPItem::Choose() {
    PopupManager::Instance()->Show2ButtonsNotice_YesNo(LanguageManager::GetString("notice"),
                                                       LanguageManager::GetString("notice_purchase"),
                                                       Bind(*this, &IAPItem::StartPurchase));
}

void IAPItem::StartPurchase() {
    // The goods are captured by value and not through this, so the callback does not depend on the
    // tile.
    IAPManager::Instance()->PurchaseIAPitem(productIndex,
                                            [goods = ItemData{itemID, itemValue}] { SuccessPurchase(goods); });
}

void IAPItem::SuccessPurchase(ItemData goods) { DataManager::Instance()->EarnItem({goods}); }

}  // namespace gridhold
