/*
 * Stands between the game and the real ads, store and sign-in. With a failure flag set, a call is
 * answered here through Post or, for a completed purchase, dropped; otherwise it goes on to the
 * real service. Callbacks from both routes end in Deliver, which counts the frames down.
 */
#include "pilot/faulty_services.h"

namespace gridhold {
namespace {

constexpr const char* kCause = "told to fail";

}  // namespace

// With frames at 2 the answer goes through the mailbox twice before it runs; at 0 it runs at once,
// inside the caller.
void LateService::Deliver(int frames, Action answer) {
    if (frames <= 0) return answer();
    mailbox_.Post([this, frames, answer = std::move(answer)] { Deliver(frames - 1, answer); });
}

void FaultyAds::Load(AdFormat format, const std::string& unitId, LoadCallback done) {
    requests.push_back(unitId);
    if (failsToLoad) return Post([done = std::move(done)] { done(Failure{kCause}); });
    real_->Load(format, unitId, Delayed(std::move(done)));
}

void FaultyAds::Show(const SharedAd& ad) {
    if (!failsToOpen) return real_->Show(ad);
    ad->canShow = false;
    Post([ad] { ad->failedToOpen.Emit(kCause); });
}

void FaultyStore::Initialize(const std::vector<ProductDefinition>& catalogue, StoreListener listener) {
    listener_ = std::move(listener);
    if (failsToInitialize) return Post([this] { listener_.initialized(Failure{kCause}); });
    // Delayed takes copies, so listener_ still holds its callbacks when InitiatePurchase has to
    // fail.
    real_->Initialize(catalogue,
                      {Delayed(listener_.initialized), Delayed(listener_.processed), Delayed(listener_.failed)});
}

void FaultyStore::InitiatePurchase(const std::string& productId) {
    if (failsToSell) return Post([this] { listener_.failed(kCause); });
    real_->InitiatePurchase(productId);
}

void FaultyStore::Complete(const Purchase& purchase) {
    if (!missesCompletions) real_->Complete(purchase);
}

void FaultySignIn::Authenticate(std::function<void(bool)> done) {
    if (failsToAuthenticate) return Post([done = std::move(done)] { done(false); });
    real_->Authenticate(Delayed(std::move(done)));
}

}  // namespace gridhold
