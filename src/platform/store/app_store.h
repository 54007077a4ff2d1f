// The app store's purchasing service, for consumable products. Every answer arrives on the game thread, in a later
// frame than the call that caused it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace gridhold {

struct ProductDefinition {
    std::string id;
    std::map<std::string, std::string> idsByStore;
};

struct Product {
    std::string id;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    bool availableToPurchase = true;
};

struct Purchase {
    std::string productId;
    std::string transactionId;
};

struct StoreListener {
    std::function<void(const Status&)> initialized;
    // Paid for. Until it is completed, a purchase is handed over again after every initialisation.
    std::function<void(const Purchase&)> processed;
    std::function<void(const std::string& reason)> failed;
};

class AppStore {
public:
    virtual ~AppStore() = default;

    // May be repeated; the new listener takes the place of the old.
    virtual void Initialize(const std::vector<ProductDefinition>& catalogue, StoreListener listener) = 0;
    // Null when the store does not know it.
    virtual const Product* FindProduct(const std::string& id) const = 0;
    // Ends in `processed` or in `failed`.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // The goods are safe: the store may forget the purchase.
    virtual void Complete(const Purchase& purchase) = 0;
};

}  // namespace gridhold
