// The advertising network, the store and the games sign-in, each wrapped so that it fails or answers late on demand.
// To cancel, do as the player would: tap the sheet's own button, or press the back key.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/mailbox.h"
#include "platform/signin/games_sign_in.h"
#include "platform/store/app_store.h"

namespace gridhold {

class LateService {
public:
    // Every answer from now on comes this many frames late.
    int delayFrames = 0;

protected:
    template <class... Args>
    std::function<void(Args...)> Delayed(std::function<void(Args...)> answer) {
        return [this, answer](Args... args) { Deliver(delayFrames, [=] { answer(args...); }); };
    }
    // An answer of the wrapper's own making, which like a real one never comes at once.
    void Post(Action answer) { Deliver(delayFrames + 1, std::move(answer)); }

private:
    void Deliver(int frames, Action answer);

    Mailbox mailbox_;
};

class FaultyAds final : public AdNetwork, public LateService {
public:
    explicit FaultyAds(std::unique_ptr<AdNetwork> real) : real_(std::move(real)) {}

    bool failsToLoad = false;
    bool failsToOpen = false;
    // The ad unit ids that were asked for, in order.
    std::vector<std::string> requests;

    void Initialize(Action done) override { real_->Initialize(Delayed(std::move(done))); }
    void Load(AdFormat format, const std::string& unitId, LoadCallback done) override;
    void Show(const SharedAd& ad) override;

private:
    std::unique_ptr<AdNetwork> real_;
};

class FaultyStore final : public AppStore, public LateService {
public:
    explicit FaultyStore(std::unique_ptr<AppStore> real) : real_(std::move(real)) {}

    bool failsToInitialize = false;
    bool failsToSell = false;
    // As if the game were cut off between saving the goods and telling the store.
    bool missesCompletions = false;

    void Initialize(const std::vector<ProductDefinition>& catalogue, StoreListener listener) override;
    const Product* FindProduct(const std::string& id) const override { return real_->FindProduct(id); }
    void InitiatePurchase(const std::string& productId) override;
    void Complete(const Purchase& purchase) override;

private:
    std::unique_ptr<AppStore> real_;
    StoreListener listener_;
};

class FaultySignIn final : public GamesSignIn, public LateService {
public:
    explicit FaultySignIn(std::unique_ptr<GamesSignIn> real) : real_(std::move(real)) {}

    bool failsToAuthenticate = false;
    // Given in place of the real token.
    std::optional<std::string> forgedToken;

    void Activate(const SignInConfiguration& configuration) override { real_->Activate(configuration); }
    bool IsAuthenticated() const override { return real_->IsAuthenticated(); }
    void Authenticate(std::function<void(bool)> done) override;
    std::optional<std::string> IdToken() override { return forgedToken ? forgedToken : real_->IdToken(); }
    void SignOut() override { real_->SignOut(); }

private:
    std::unique_ptr<GamesSignIn> real_;
};

}  // namespace gridhold
