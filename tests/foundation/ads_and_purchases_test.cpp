#include "engine/core/files.h"
#include "foundation/flow/scene_names.h"
#include "foundation/services/ads_manager.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/services/sound_manager.h"
#include "foundation/store/game_manager.h"
#include "pilot/faulty_backend.h"
#include "pilot/faulty_services.h"
#include "platform/outside_services.h"
#include "platform/store/local_store.h"
#include "support/game_test.h"

namespace gridhold {
namespace {

// Seconds of watching that are enough for a reward; closing after 1 second is not.
constexpr double kWholeAd = 5.1;

class Advertisements : public GameTest {
protected:
    void SetUp() override { Launch(); }

    // The manager lives from the title on.
    AdsManager& Ready() {
        game->Wait(0.2);
        AdsManager& ads = *AdsManager::Instance();
        // Each signal appends its own word to one string, so a reward that is missing, doubled,
        // misplaced or sent to the wrong placement changes the text.
        ads.ResultBlockSummonRewardAd.Connect([this](const AdReward&) { rewards += "summon "; });
        ads.ResultStageClearRewardAd.Connect([this](const AdReward&) { rewards += "clear "; });
        ads.ResultHatchTimeRewardAd.Connect([this](const AdReward&) { rewards += "hatch "; });
        return ads;
    }

    // Closes an ad that is already open and checks both sides of it: music muted while it shows,
    // and heard again once it is gone. One tap must be enough, so a second sheet waiting
    // underneath fails here.
    void CloseAfter(double seconds) {
        game->Wait(seconds);
        EXPECT_TRUE(IsMusicMuted());
        game->Tap("AdClose");
        game->Wait(0.1);
        EXPECT_FALSE(IsMusicMuted());
        EXPECT_FALSE(game->Sees("AdSheet"));
    }

    static bool IsMusicMuted() { return SoundManager::Instance()->bgmAudioSource->IsMuted(); }

    std::string rewards;
};

TEST_F(Advertisements, EachPlacementRewardsItsOwnOnceAndOnlyWhenWatchedOut) {
    AdsManager& ads = Ready();
    ads.ShowBlockSummonAds();
    CloseAfter(1);
    EXPECT_EQ(rewards, "");

    // Each placement is asked for twice in a row, and the second call must add neither a sheet nor
    // a reward. The interstitial runs last and has no reward, so the text ends with "hatch ".
    for (const auto show : {&AdsManager::ShowBlockSummonAds, &AdsManager::ShowStageClearAds,
                            &AdsManager::ShowHatchTimeAds, &AdsManager::ShowInterstitialAd}) {
        (ads.*show)();
        (ads.*show)();
        CloseAfter(kWholeAd);
    }
    EXPECT_EQ(rewards, "summon clear hatch ");
}

TEST_F(Advertisements, TheBackKeyClosesTheSheetAndNothingElseHearsIt) {
    Ready().ShowInterstitialAd();
    game->Back();
    game->Wait(0.1);
    EXPECT_FALSE(game->Sees("AdSheet"));
    // Had the key travelled on past the sheet, a popup could have opened behind it.
    EXPECT_FALSE(PopupManager::Instance()->IsOn());
}

TEST_F(Advertisements, AFailureToOpenLoadsAgainButAFailureToLoadDoesNot) {
    AdsManager& ads = Ready();
    // Drops the requests made at the start, so that the list holds just those caused below.
    game->Ads().requests.clear();
    game->Ads().failsToOpen = true;
    game->Ads().failsToLoad = true;
    ads.ShowStageClearAds();
    game->Wait(1);
    EXPECT_FALSE(IsMusicMuted());

    // Loading still fails, so there is no ad to show. The one request in the list is the reload
    // after the failed opening; neither its own failure nor this second call may add another.
    game->Ads().failsToOpen = false;
    ads.ShowStageClearAds();
    game->Wait(1);
    EXPECT_FALSE(game->Sees("AdSheet"));
    EXPECT_THAT(game->Ads().requests, testing::ElementsAre(GOOGLE_ADS{}.StageClearRewardedAdUnitId));
}

TEST_F(Advertisements, NothingShowsUntilALateNetworkHasAnswered) {
    // Set before Ready() waits, whose 0.2 seconds are too short for the late answer. The early
    // request to show is dropped and not kept for later: after two more seconds there is still no
    // sheet, and it takes a second call to open one.
    game->Ads().delayFrames = 30;
    AdsManager& ads = Ready();
    ads.ShowInterstitialAd();
    game->Wait(2);
    EXPECT_FALSE(game->Sees("AdSheet"));
    EXPECT_TRUE(game->Logged("Interstitial ad is not ready yet."));
    ads.ShowInterstitialAd();
    CloseAfter(0.1);
}

class Purchases : public GameTest {
protected:
    // Goes as far as the game's own question and leaves the store's sheet open, so the caller can
    // still arrange a failure before tapping StoreBuy or StoreCancel.
    void AskToBuy(const char* pack) {
        if (!game->Sees("Shop")) game->Tap("tab_shop");
        game->Until(pack);
        game->Tap(pack);
        game->Tap("PopupYes");
    }

    // Waits for the notice, checks its wording and that the waiting cover has gone, then closes
    // it. The notice must be dismissed before the next purchase can be tapped.
    void Dismiss(const char* noticeKey) {
        game->Until("PopupOK", 3);
        game->Wait(0.3);
        EXPECT_TRUE(game->Reads(LanguageManager::GetString(noticeKey))) << noticeKey;
        EXPECT_FALSE(game->Sees("PurchaseWait"));
        game->Tap("PopupOK");
    }

    // Starts again on the same data folder and gives the lobby half a second to finish purchases
    // that are still held.
    void Return() {
        game->Restart();
        game->UntilScene(SceneName::kLobby);
        game->Wait(0.5);
    }

    // A file that is absent and one that is empty both mean that nothing is pending.
    bool IsPending() {
        const Result<std::string> file = ReadFile(game->DataFolder() / LocalStore::kPendingFile);
        return file && !file->empty();
    }

    // Reads the running game's gems, not the stored ones, and so needs a game that started from
    // RichAccount().
    static int GemsGained() { return GameManager::UserGem() - RichAccount().play.gem; }
};

TEST_F(Purchases, EachConfirmedPackIsGrantedOnce) {
    OpenLobby();
    // The first pack comes twice to show that it can be bought again: 2000 + 6000 + 2000. The
    // count is taken after a restart, so it covers what was saved and would reveal a purchase
    // granted anew.
    for (const char* pack : {"GemPack0", "GemPack1", "GemPack0"}) {
        AskToBuy(pack);
        EXPECT_TRUE(game->Reads("No money is charged"));
        game->Tap("StoreBuy");
        Dismiss("notice_purchase_success");
    }
    EXPECT_FALSE(IsPending());
    Return();
    EXPECT_EQ(GemsGained(), 2000 + 6000 + 2000);
}

TEST_F(Purchases, NothingIsGrantedWhenTheStoreIsCancelledFailsOrNeverStarted) {
    OpenLobby();
    AskToBuy("GemPack0");
    game->Tap("StoreCancel");
    Dismiss("notice_purchase_fail");

    game->Store().failsToSell = true;
    // The delay holds the answer back long enough for the waiting cover to be seen.
    game->Store().delayFrames = 60;
    AskToBuy("GemPack0");
    EXPECT_TRUE(game->Sees("PurchaseWait"));
    Dismiss("notice_purchase_fail");

    game->Restart();
    game->Store().failsToInitialize = true;
    game->Until("tab_shop");
    AskToBuy("GemPack0");
    Dismiss("notice_purchase_fail");
    EXPECT_EQ(GemsGained(), 0);
}

TEST_F(Purchases, WhereverAPurchaseIsCutOffItsGemsArriveExactlyOnce) {
    const std::map<std::string, Action> cuts{
        {"before the game hears of it", [&] { game->Store().delayFrames = 1000; }},
        {"before its receipt is checked", [&] { game->Backend().Fail(BackendOp::Read); }},
        {"before its gems are saved", [&] { game->Backend().Fail(BackendOp::Update); }},
        {"before the store is told", [&] { game->Store().missesCompletions = true; }}};
    // Every round opens the lobby afresh and cuts at another point, after the question but before
    // StoreBuy. The purchase must be pending after the cut and settled after one restart. The game
    // quits before the stored account is read, so the 6000 gems are proven on disk and not just in
    // memory.
    for (const auto& [when, cut] : cuts) {
        SCOPED_TRACE(when);
        OpenLobby();
        AskToBuy("GemPack1");
        cut();
        game->Tap("StoreBuy");
        game->Wait(0.5);
        EXPECT_TRUE(IsPending());

        Return();
        EXPECT_FALSE(IsPending());
        game->Quit();
        EXPECT_EQ(ReadStoredAccount(game->DataFolder())->play.gem, RichAccount().play.gem + 6000);
    }
}

TEST_F(Purchases, GemsThatALaterSaveCarriedToDiskAreNotGrantedAgain) {
    OpenLobby();
    AskToBuy("GemPack0");
    game->Backend().Fail(BackendOp::Update);
    game->Tap("StoreBuy");
    game->Backend().Heal();
    // The failed save left the 2000 gems in memory, and spending one now writes them to disk
    // together. The purchase is still pending, so the restart meets it again: 1999 shows that it
    // was recognised, where a second grant would give 3999.
    GameManager::UpdateCurrency(ItemId::kGem, -1);
    Return();
    EXPECT_EQ(GemsGained(), 1999);
    EXPECT_FALSE(IsPending());
}

TEST_F(Purchases, APurchaseHandedOverAgainInTheSameSittingIsGrantedOnce) {
    OpenLobby();
    AskToBuy("GemPack0");
    game->Backend().Fail(BackendOp::Update);
    game->Tap("StoreBuy");
    // Success is announced although the save failed, since the gems are already in the running
    // game; the purchase stays pending.
    Dismiss("notice_purchase_success");
    game->Backend().Heal();
    EXPECT_TRUE(IsPending());

    // The shop's scene comes back without a restart, and with it the purchase that the store still holds.
    game->Tap("tab_stage");
    game->Tap("stage_start");
    game->UntilScene(SceneName::kPuzzle);
    for (const char* control : {"StartPanel/Start", "Pause", "PausePanel/Lobby"}) {
        game->Wait(0.5);
        game->Tap(control);
    }
    game->UntilScene(SceneName::kLobby);
    game->Wait(0.5);
    EXPECT_FALSE(IsPending());
    EXPECT_EQ(GemsGained(), 2000);
    // The gems were right in memory; after quitting, the stored account must agree, with 2000 more
    // and not 4000.
    game->Quit();
    EXPECT_EQ(ReadStoredAccount(game->DataFolder())->play.gem, RichAccount().play.gem + 2000);
}

TEST_F(Purchases, ADamagedLineLosesNoOtherPendingPurchase) {
    Launch(RichAccount());
    // Written while the game runs, so it is the restart that reads it. The unreadable line comes
    // first to show that reading carries on past it, and it must leave a message in the log.
    ASSERT_TRUE(ReplaceFile(game->DataFolder() / LocalStore::kPendingFile, "scribble\ngem_10000 a1\n"));
    Return();
    Dismiss("notice_purchase_success");
    EXPECT_EQ(GemsGained(), 10000);
    EXPECT_TRUE(game->Logged("is no purchase"));
}

}  // namespace
}  // namespace gridhold
