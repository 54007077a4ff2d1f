/*
 * Plays the part of an ad network on the device. Load, Show, Click and Close post their events to
 * the mailbox, so listeners hear them after the call has returned. One advertisement at a time is
 * held in showing_, from Show() until Close().
 */
#include "platform/ads/local_ad_network.h"

#include "engine/core/time.h"

namespace gridhold {
namespace {

constexpr double kRewardedSeconds = 5;
constexpr double kInterstitialSeconds = 3;

}  // namespace

void LocalAdNetwork::Load(AdFormat format, const std::string& unitId, LoadCallback done) {
    mailbox_.Post([format, unitId, done = std::move(done)] {
        if (unitId.empty()) return done(Fail("the placement has no ad unit id"));
        done(std::make_shared<Advertisement>(Advertisement{format, "stand-in for " + unitId}));
    });
}

void LocalAdNetwork::Show(const SharedAd& ad) {
    // Showing uses the advertisement up, even if the next line refuses it. A second Show() of it
    // does nothing.
    if (!std::exchange(ad->canShow, false)) return;
    if (showing_) return mailbox_.Post([ad] { ad->failedToOpen.Emit("another advertisement is showing"); });

    showing_ = ad;
    shownAt_ = Time::Real();
    // Emitted at once, after showing_ and shownAt_ are set, so that the sheet can ask for
    // SecondsLeft() straight away.
    presenting.Emit(ad->format);
    mailbox_.Post([ad] {
        ad->opened.Emit();
        ad->impressionRecorded.Emit();
        ad->paid.Emit(0, "USD");
    });
}

double LocalAdNetwork::Seconds() const {
    return showing_ && showing_->format == AdFormat::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
}

// A rewarded one shown at 100 has 100 + 5 - 102 = 3 seconds left at 102, and 0 at 107.
double LocalAdNetwork::SecondsLeft() const { return std::max(0.0, shownAt_ + Seconds() - Time::Real()); }

void LocalAdNetwork::Click() {
    if (showing_) mailbox_.Post([ad = showing_] { ad->clicked.Emit(); });
}

void LocalAdNetwork::Close() {
    if (!showing_) return;
    // Worked out before showing_ is cleared below, since SecondsLeft() reads it.
    const bool earned = showing_->format == AdFormat::Rewarded && SecondsLeft() <= 0;
    mailbox_.Post([ad = std::exchange(showing_, nullptr), earned] {
        if (earned) ad->rewarded.Emit({"reward", 1});
        ad->closed.Emit();
    });
}

}  // namespace gridhold
