/*
 * Takes a gem purchase from the request to the player's balance. PurchaseIAPitem remembers the
 * callback and raises the wait panel; the store then answers through ProcessPurchase or
 * OnPurchaseFailed. ProcessPurchase reads the stored row first, and Deliver compares receipts,
 * grants if needed, saves, and only then completes the purchase. That order is what lets a
 * repeated hand-over be recognised.
 */
#include "foundation/services/iap_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/widgets/widgets.h"
#include "platform/outside_services.h"

namespace gridhold {
namespace {

constexpr std::string_view kGemPrefix = "gem_";
constexpr float kSecondsPerTurn = 1;

void Notify(const char* key) {
    PopupManager::Instance()->Show1ButtonNotice(LanguageManager::GetString("notice"), LanguageManager::GetString(key));
}

ui::Node WaitPanel() {
    // One layer under the popup, so that a notice can still be read while the panel is up.
    return ui::Screen(theme::kPopupLayer - 1, theme::Dim(),
                      theme::Icon("wait_ring", 220).With<theme::Revolve>(kSecondsPerTurn), theme::Icon("icon_gem", 96))
        .Name("PurchaseWait")
        .Hidden();
}

}  // namespace

int IAPManager::GemsOf(const std::string& productId) {
    // Only listed ids pass, so the prefix is sure to be there before it is cut: "gem_6000" gives
    // 6000, an unlisted id gives 0.
    if (std::ranges::count(consumable_productId, productId) == 0) return 0;
    return ParseInt(productId.substr(kGemPrefix.size())).value_or(0);
}

void IAPManager::OnCreate() { loadingPanel = &ui::Build(Owner(), WaitPanel()); }

void IAPManager::OnStart() {
    std::vector<ProductDefinition> catalogue;
    for (const char* id : consumable_productId) catalogue.push_back({id, {{"GooglePlay", id}, {"AppleAppStore", id}}});
    OutsideServices::Get().store.Initialize(catalogue, {.initialized = Bind(*this, &IAPManager::OnInitialized),
                                                        .processed = Bind(*this, &IAPManager::ProcessPurchase),
                                                        .failed = Bind(*this, &IAPManager::OnPurchaseFailed)});
}

void IAPManager::OnInitialized(const Status& status) {
    // After a failure storeController stays null, so GetProduct returns null and a purchase
    // attempt ends in the failure notice.
    if (!status) return Log::Warning("초기화에 실패했습니다 {}", status.Error().message);
    Log::Debug("초기화에 성공했습니다");
    storeController = &OutsideServices::Get().store;
    ready.Emit();
}

const Product* IAPManager::GetProduct(int productIndex) const {
    if (!storeController || productIndex < 0 || productIndex >= std::ssize(consumable_productId)) return nullptr;
    return storeController->FindProduct(consumable_productId[productIndex]);
}

void IAPManager::PurchaseIAPitem(int productIndex, PurchaseCallback successCallback) {
    const Product* product = GetProduct(productIndex);
    if (!product || !product->availableToPurchase) {
        Notify("notice_purchase_fail");
        return Log::Warning("상품이 없거나 현재 구매가 불가능합니다");
    }
    SuccessCallback = std::move(successCallback);
    requested_ = product->id;
    loadingPanel->SetActive(true);
    storeController->InitiatePurchase(product->id);
}

void IAPManager::ProcessPurchase(const Purchase& purchase) {
    DataManager::Instance()->backend.Read(PlayerTable::kPlay, Bind(*this, &IAPManager::Deliver, purchase));
}

// Whatever goes wrong here, the purchase stays pending and comes back with the next visit of the shop's scene.
void IAPManager::Deliver(const Purchase& purchase, const BackendResult& storedRow) {
    loadingPanel->SetActive(false);
    if (GemsOf(purchase.productId) == 0) return Log::Warning("The store sold an unknown {}.", purchase.productId);
    if (!storedRow.IsSuccess()) {
        Log::Warning("Cannot check the receipt of {}: {}", purchase.productId, storedRow.ToString());
        return Notify("notice_purchase_later");
    }

    DataManager& data = *DataManager::Instance();
    const std::string column = std::string(kReceiptPrefix) + purchase.productId;
    // Either record is enough. Memory covers a purchase handed over twice in one run, the stored
    // row one that was saved but not completed before a restart. With T7 in either place, a second
    // T7 is not granted, while T8 is.
    const bool granted =
        data.receipts[column] == purchase.transactionId || storedRow.Text("rows/0/" + column) == purchase.transactionId;
    data.receipts[column] = purchase.transactionId;
    if (!granted) Grant(purchase);
    // Runs even if the gems were granted before, since the purchase still has to be completed, and
    // that waits for a successful write.
    data.SaveGem([purchase](const BackendResult& saved) {
        if (saved.IsSuccess()) OutsideServices::Get().store.Complete(purchase);
    });
}

void IAPManager::Grant(const Purchase& purchase) {
    Log::Debug("구매에 성공했습니다");
    Notify("notice_purchase_success");
    // The exchange empties the callback before running it, so it serves one purchase. A purchase
    // without a matching request, such as one left over from an earlier run, earns its gems
    // directly: gem_2000 gives 2000.
    if (SuccessCallback && requested_ == purchase.productId) return std::exchange(SuccessCallback, nullptr)();
    DataManager::Instance()->EarnItem({{ItemId::kGem, GemsOf(purchase.productId)}});
}

void IAPManager::OnPurchaseFailed(const std::string& reason) {
    loadingPanel->SetActive(false);
    Notify("notice_purchase_fail");
    Log::Warning("구매에 실패했습니다 {}", reason);
}

}  // namespace gridhold
