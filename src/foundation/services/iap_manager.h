// Sells the six gem packs. Add it to an object of its own in the scene that holds the shop; it makes its wait panel.
//
// A purchase is completed to the store only once its gems are on disk, and its receipt is stored in the same write.
// So whenever the game is cut off, the store hands the purchase over again, and it is granted exactly once.
#pragma once

#include <array>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "platform/store/app_store.h"

namespace gridhold {

struct BackendResult;

class IAPManager : public Single<IAPManager> {
public:
    using PurchaseCallback = Action;

    static constexpr std::array consumable_productId{"gem_2000",  "gem_6000",  "gem_10000",
                                                     "gem_25000", "gem_50000", "gem_100000"};
    // 0 for what is no gem pack.
    static int GemsOf(const std::string& productId);

    // `successCallback` grants the goods. The outcome is shown in the popup.
    void PurchaseIAPitem(int productIndex, PurchaseCallback successCallback);
    // Null until the store has answered, which `ready` announces.
    const Product* GetProduct(int productIndex) const;
    Signal<> ready;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnInitialized(const Status& status);
    void ProcessPurchase(const Purchase& purchase);
    void Deliver(const Purchase& purchase, const BackendResult& storedRow);
    void Grant(const Purchase& purchase);
    void OnPurchaseFailed(const std::string& reason);

    Object* loadingPanel = nullptr;
    AppStore* storeController = nullptr;
    PurchaseCallback SuccessCallback;
    std::string requested_;  // the product that SuccessCallback grants
};

}  // namespace gridhold
