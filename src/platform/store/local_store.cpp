/*
 * Plays the part of an app store, with a fixed price list and a file of purchases not yet
 * completed. InitiatePurchase makes an offer, Confirm writes the purchase to the file and hands it
 * over, and Complete strikes it out. Initialize hands over again whatever is still in the file.
 * The listener is called through the mailbox, never directly.
 */
#include "platform/store/local_store.h"

#include <algorithm>
#include <array>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "platform/backend/device_tokens.h"

namespace gridhold {
namespace {

struct Listing {
    std::string_view id;
    const char* dollars;
    const char* won;
};

constexpr std::array kListings{
    Listing{"gem_2000", "1.99", "2,900"},    Listing{"gem_6000", "4.99", "7,500"},
    Listing{"gem_10000", "7.99", "12,000"},  Listing{"gem_25000", "18.99", "28,000"},
    Listing{"gem_50000", "34.99", "52,000"}, Listing{"gem_100000", "64.99", "99,000"},
};

// A store prices by where the device is, not by the language chosen in the game.
Product ProductOf(const Listing& listing) {
    const bool inKorea = Application::SystemLanguage() == "ko";
    return {std::string(listing.id), inKorea ? listing.won : listing.dollars, inKorea ? "KRW" : "USD"};
}

}  // namespace

void LocalStore::Initialize(const std::vector<ProductDefinition>& catalogue, StoreListener listener) {
    listener_ = std::move(listener);
    products_.clear();
    const Status read = ReadPending();
    // Posted before any purchase, so the listener hears of the initialisation first. After a
    // failed read the product list stays empty, and InitiatePurchase refuses every product.
    mailbox_.Post([this, read] { listener_.initialized(read); });
    if (!read) return;

    for (const ProductDefinition& definition : catalogue) {
        const auto listing = std::ranges::find(kListings, definition.id, &Listing::id);
        // A product without a listing is left out, so FindProduct gives null for it.
        if (listing != kListings.end()) products_.push_back(ProductOf(*listing));
    }
    for (const Purchase& purchase : pending_) HandOver(purchase);
}

// The pointer leads into products_ and holds only until the next Initialize.
const Product* LocalStore::FindProduct(const std::string& id) const {
    const auto product = std::ranges::find(products_, id, &Product::id);
    return product == products_.end() ? nullptr : &*product;
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    const Product* product = FindProduct(productId);
    if (!product) return Refuse("there is no such product");
    if (offered_) return Refuse("another purchase is under way");
    if (std::ranges::count(pending_, productId, &Purchase::productId) > 0) {
        return Refuse("the last purchase of this product is not complete");
    }
    // Set before the signal, so that a listener may call Confirm or Cancel straight away.
    offered_ = productId;
    presenting.Emit(*product);
}

void LocalStore::Confirm() {
    if (!offered_) return;
    // Taking the offer out makes a second Confirm do nothing, and leaves room for a new offer even
    // if the write below fails.
    const Purchase purchase{*std::exchange(offered_, std::nullopt), NewToken()};
    std::vector<Purchase> purchases = pending_;
    purchases.push_back(purchase);
    // The purchase reaches the file before the listener, so if the game ends in between, the next
    // Initialize hands it over again.
    if (const Status written = WritePending(std::move(purchases)); !written) return Refuse(written.Error().message);
    HandOver(purchase);
}

void LocalStore::Cancel() {
    if (std::exchange(offered_, std::nullopt)) Refuse("the player cancelled");
}

void LocalStore::Complete(const Purchase& purchase) {
    std::vector<Purchase> rest = pending_;
    std::erase_if(rest, [&](const Purchase& each) { return each.transactionId == purchase.transactionId; });
    // If the write fails, the purchase stays pending and will be handed over again.
    if (const Status written = WritePending(std::move(rest)); !written) Log::Warning("{}", written.Error().message);
}

Status LocalStore::ReadPending() {
    pending_.clear();
    std::error_code ignored;
    if (!std::filesystem::exists(file_, ignored)) return {};
    const Result<std::string> text = ReadFile(file_);
    if (!text) return text.Error();

    bool damaged = false;
    // One purchase a line: the product, a space and the transaction. Empty lines are skipped, and
    // anything else marks the file as damaged without losing the good lines.
    for (const std::string& line : Split(*text, '\n')) {
        const std::vector<std::string> words = Split(line, ' ');
        if (words.size() == 2 && !words[1].empty()) {
            pending_.push_back({words[0], words[1]});
        } else if (!line.empty()) {
            damaged = true;
        }
    }
    if (!damaged) return {};

    const Result<std::filesystem::path> kept = SetFileAside(file_);
    if (!kept) return kept.Error();
    Log::Warning("{} has a line that is no purchase; the file was kept as {}.", file_.string(), kept->string());
    // The damaged file has been set aside, so the purchases that could be read go into a new one.
    return WritePending(pending_);
}

Status LocalStore::WritePending(std::vector<Purchase> purchases) {
    std::string text;
    for (const Purchase& purchase : purchases) text += purchase.productId + ' ' + purchase.transactionId + '\n';
    Status written = ReplaceFile(file_, text);
    // Memory changes only after the file has, so the two agree when a write fails.
    if (written) pending_ = std::move(purchases);
    return written;
}

void LocalStore::HandOver(const Purchase& purchase) {
    // The purchase is captured by value, since the answer runs after the caller's copy may be
    // gone.
    mailbox_.Post([this, purchase] { listener_.processed(purchase); });
}

void LocalStore::Refuse(std::string reason) {
    mailbox_.Post([this, reason = std::move(reason)] {
        if (listener_.failed) listener_.failed(reason);
    });
}

}  // namespace gridhold
