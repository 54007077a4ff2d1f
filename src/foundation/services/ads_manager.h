// Keeps the four full-screen advertisements ready for the whole run. A placement is loaded ahead, shown on request if
// it is ready, and loaded again once it has closed or failed to open. The music is silent while one covers the screen.
// The player never sees a message from here: asking for one that is not ready does nothing.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "platform/ads/ad_network.h"

namespace gridhold {

class AdsManager : public Single<AdsManager> {
public:
    using RewardCallBack = Signal<const AdReward&>;

    RewardCallBack ResultBlockSummonRewardAd;
    RewardCallBack ResultStageClearRewardAd;
    // A hatch slot clears this before it connects, so that only the slot that asked last is rewarded.
    RewardCallBack ResultHatchTimeRewardAd;

    void ShowBlockSummonAds() { Show(blockSummonRewardedAd); }
    void ShowStageClearAds() { Show(stageClearRewardedAd); }
    void ShowHatchTimeAds() { Show(reduceHatchTimeRewardedAd); }
    void ShowInterstitialAd();

private:
    struct Placement {
        const char* name = "";
        std::string unitId{};
        RewardCallBack* result = nullptr;  // the interstitial has none
        SharedAd ad{};

        bool IsReady() const { return ad && ad->canShow; }
        const char* Kind() const { return result ? "Rewarded" : "Interstitial"; }
    };

    void OnCreate() override;
    void OnStart() override;
    void LoadAll();
    void Load(Placement& placement);
    void TakeAnswer(Placement& placement, const Result<SharedAd>& answer);
    void RegisterEvents(Placement& placement);
    static void Show(const Placement& placement);

    Placement blockSummonRewardedAd;
    Placement stageClearRewardedAd;
    Placement reduceHatchTimeRewardedAd;
    Placement interstitialAd;
};

}  // namespace gridhold
