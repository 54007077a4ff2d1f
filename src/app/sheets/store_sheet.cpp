/*
 * Shows one product with its picture, gems and price, and asks the player to confirm. Buying calls
 * Confirm on the store; the cancel button and the back key call Cancel. Both go through the sheet,
 * which lets only the first answer pass.
 */
#include <algorithm>

#include "app/sheets/sheet.h"
#include "engine/core/format.h"
#include "foundation/services/iap_manager.h"
#include "foundation/services/language_manager.h"
#include "foundation/widgets/widgets.h"
#include "platform/store/local_store.h"

namespace gridhold {
namespace {

ui::Node ProductRow(const Product& product) {
    const auto& ids = IAPManager::consumable_productId;
    // The place in the id list picks the picture: the third id has index 2 and shows gem_pack_2.
    // An id that is not listed would give the length of the list, so the product must be one of
    // them.
    const auto pack = std::ranges::find(ids, product.id) - ids.begin();
    const std::string name = LanguageManager::GetString("store_gems", {GroupedText(IAPManager::GemsOf(product.id))});
    // "$0.99" and "USD" become "$0.99 USD".
    const std::string price = product.localizedPriceString + " " + product.isoCurrencyCode;
    return ui::Row(40,
                   theme::Panel(theme::kMagic)
                       .Size(260)
                       .Add(theme::Rays(240), theme::Icon(fmt::format("gem_pack_{}", pack), 190).At(0, 6),
                            theme::Sparkles({220, 220}, 3)),
                   ui::Column(theme::kSmallGap, SheetText(ui::Label(name, 58), 76).Align(ui::kLeft),
                              SheetText(ui::Label(price, 58), 76).Tint(theme::kAdd.Dark()).Align(ui::kLeft))
                       .StretchX())
        .StretchX()
        .Padding(0, 12, 0, 12);
}

}  // namespace

// The product is read only while the sheet is built, but the store must outlive the sheet.
void ShowStoreSheet(LocalStore& store, const Product& product) {
    const auto content = [&](Sheet& sheet) {
        const Action buy = sheet.Answer([&store] { store.Confirm(); });
        const ui::Node buttons =
            ui::Row(theme::kGap, theme::Button("cancle", theme::kPlain, sheet.Cancel()).Name("StoreCancel"),
                    theme::Button("store_buy", theme::kAdd, buy).StretchX().Name("StoreBuy"))
                .StretchX();
        return BottomSheet(
            "icon_shop", "store_title",
            {ProductRow(product), SheetText(theme::Caption("store_note", theme::kValueSize), 110), buttons});
    };
    Sheet::Show(
        "StoreSheet", [&store] { store.Cancel(); }, content);
}

}  // namespace gridhold
