/*
 * Loads, shows and reloads four full-screen ads through the platform's ad network. Once the
 * network is initialised, LoadAll fills in the four placements and requests an ad for each;
 * TakeAnswer stores an ad that arrives and connects its signals. Closing an ad, or failing to open
 * it, leads back to Load. Rewards leave through the public Result signals, so a caller that wants
 * to hear of a reward connects to the matching one.
 */
#include "foundation/services/ads_manager.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "foundation/services/sound_manager.h"
#include "platform/outside_services.h"

namespace gridhold {
namespace {

AdNetwork& Network() { return OutsideServices::Get().ads; }

}  // namespace

void AdsManager::OnCreate() { KeepAcrossScenes(Owner()); }

void AdsManager::OnStart() { Network().Initialize(Bind(*this, &AdsManager::LoadAll)); }

void AdsManager::LoadAll() {
    const GOOGLE_ADS& units = OutsideServices::Get().adUnits;
    // The signal's address is what marks a placement as rewarded. Load and RegisterEvents both
    // test it, so a placement must be filled in before its first Load.
    blockSummonRewardedAd = {"blockSummonRewardedAd", units.BlockSummonRewardedAdUnitId, &ResultBlockSummonRewardAd};
    stageClearRewardedAd = {"stageClearRewardedAd", units.StageClearRewardedAdUnitId, &ResultStageClearRewardAd};
    reduceHatchTimeRewardedAd = {"hatchTimeRewardedAd", units.ReduceHatchTimeAdUnitUd, &ResultHatchTimeRewardAd};
    interstitialAd = {"interstitialAd", units.StageInterstitialAdUnitId};
    for (Placement* each :
         {&blockSummonRewardedAd, &stageClearRewardedAd, &reduceHatchTimeRewardedAd, &interstitialAd}) {
        Load(*each);
    }
}

void AdsManager::Load(Placement& placement) {
    // Dropping the old ad first makes IsReady false until a new one arrives, so a used ad is not
    // shown again.
    placement.ad.reset();
    Log::Debug("Loading the {} ad.", placement.name);
    // The placement goes by reference because the answer has to land in the member itself, not in
    // a copy.
    Network().Load(placement.result ? AdFormat::Rewarded : AdFormat::Interstitial, placement.unitId,
                   Bind(*this, &AdsManager::TakeAnswer, std::ref(placement)));
}

void AdsManager::TakeAnswer(Placement& placement, const Result<SharedAd>& answer) {
    if (!answer) {
        return Log::Warning("{} ad failed to load an ad with error : {}", placement.Kind(), answer.Error().message);
    }
    placement.ad = *answer;
    Log::Debug("{} ad loaded with response : {}", placement.Kind(), placement.ad->response);
    RegisterEvents(placement);
}

void AdsManager::RegisterEvents(Placement& placement) {
    Advertisement& ad = *placement.ad;
    const char* kind = placement.Kind();

    ad.paid.Connect([kind](std::int64_t value, const std::string& currency) {
        Log::Debug("{} ad paid {} {}.", kind, value, currency);
    });
    ad.impressionRecorded.Connect([kind] { Log::Debug("{} ad recorded an impression.", kind); });
    ad.clicked.Connect([kind] { Log::Debug("{} ad was clicked.", kind); });
    ad.opened.Connect(*this, [kind] {
        SoundManager::Instance()->BgmMuteControl(true);
        Log::Debug("{} ad full screen content opened.", kind);
    });
    ad.closed.Connect(*this, [this, kind, &placement] {
        SoundManager::Instance()->BgmMuteControl(false);
        Log::Debug("{} ad full screen content closed.", kind);
        Load(placement);
    });
    ad.failedToOpen.Connect(*this, [this, kind, &placement](const std::string& error) {
        Log::Warning("{} ad failed to open full screen content with error : {}", kind, error);
        Load(placement);
    });
    // The interstitial stops here: it has no result signal to emit to.
    if (!placement.result) return;
    ad.rewarded.Connect(*this, [&placement](const AdReward& reward) {
        placement.result->Emit(reward);
        Log::Debug("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
    });
}

void AdsManager::Show(const Placement& placement) {
    if (placement.IsReady()) Network().Show(placement.ad);
}

void AdsManager::ShowInterstitialAd() {
    // Show would skip an unready ad silently; the check here adds the log line.
    if (!interstitialAd.IsReady()) return Log::Warning("Interstitial ad is not ready yet.");
    Log::Debug("Showing interstitial ad.");
    Show(interstitialAd);
}

}  // namespace gridhold
