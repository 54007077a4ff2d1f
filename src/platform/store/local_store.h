// Stands in for an app store, and charges nothing. Whoever listens to `presenting` puts a purchase sheet on the screen,
// and reports the player's choice. A confirmed purchase is on disk before the game hears of it, and stays there until
// the game completes it.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/signal.h"
#include "platform/mailbox.h"
#include "platform/store/app_store.h"

namespace gridhold {

class LocalStore final : public AppStore {
public:
    // In the data folder: a product id and a transaction id on each line.
    static constexpr const char* kPendingFile = "pending_purchases";

    explicit LocalStore(const std::filesystem::path& dataFolder) : file_(dataFolder / kPendingFile) {}

    void Initialize(const std::vector<ProductDefinition>& catalogue, StoreListener listener) override;
    const Product* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    void Complete(const Purchase& purchase) override;

    // ---- For the sheet

    Signal<const Product&> presenting;
    void Confirm();
    void Cancel();

private:
    Status ReadPending();
    Status WritePending(std::vector<Purchase> purchases);
    void HandOver(const Purchase& purchase);
    void Refuse(std::string reason);

    std::filesystem::path file_;
    Mailbox mailbox_;
    StoreListener listener_;
    std::vector<Product> products_;
    std::vector<Purchase> pending_;
    std::optional<std::string> offered_;
};

}  // namespace gridhold
