// Everything beyond the device that the game talks to. The app makes this before the first scene and ends it after
// the last; the services that it names outlive it.
#pragma once

#include <string>

#include "engine/core/service.h"

namespace gridhold {

class AdNetwork;
class AppStore;
class Backend;
class GamesSignIn;

// What the advertising network calls each placement.
struct GOOGLE_ADS {
    std::string BlockSummonRewardedAdUnitId = "local/block-summon";
    std::string StageClearRewardedAdUnitId = "local/stage-clear";
    std::string StageInterstitialAdUnitId = "local/interstitial";
    std::string ReduceHatchTimeAdUnitUd = "local/hatch-time";
};

class OutsideServices : public Service<OutsideServices> {
public:
    OutsideServices(Backend& backendClient, AdNetwork& adNetwork, AppStore& appStore, GamesSignIn& gamesSignIn)
        : backend(backendClient), ads(adNetwork), store(appStore), signIn(gamesSignIn) {}

    Backend& backend;
    AdNetwork& ads;
    AppStore& store;
    GamesSignIn& signIn;

    GOOGLE_ADS adUnits;
    std::string storePage;
    bool internetReachable = true;
};

}  // namespace gridhold
