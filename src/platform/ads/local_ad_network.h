// Stands in for an advertising network, with no network. Whoever listens to `presenting` puts a sheet on the screen,
// and reports what the player does on it.
#pragma once

#include "platform/ads/ad_network.h"
#include "platform/mailbox.h"

namespace gridhold {

class LocalAdNetwork final : public AdNetwork {
public:
    void Initialize(Action done) override { mailbox_.Post(std::move(done)); }
    void Load(AdFormat format, const std::string& unitId, LoadCallback done) override;
    void Show(const SharedAd& ad) override;

    // ---- For the sheet

    Signal<AdFormat> presenting;
    // Until the countdown ends. A rewarded advertisement that is closed sooner gives no reward.
    double SecondsLeft() const;
    double Seconds() const;
    void Click();
    void Close();

private:
    Mailbox mailbox_;
    SharedAd showing_;
    double shownAt_ = 0;
};

}  // namespace gridhold
