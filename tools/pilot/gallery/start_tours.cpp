/*
 * Pictures what comes before and around play: the title and its sign-in, the loading and intro
 * scenes, the notices at start, and the advertisement and store sheets. The first three tours
 * launch without an account and begin at the title, while the last needs the lobby of a rich one.
 * Notices are brought about by a settings file and a restart, the sheets by direct calls to the
 * managers.
 */
#include "app/settings.h"
#include "engine/core/files.h"
#include "foundation/flow/scene_names.h"
#include "foundation/services/ads_manager.h"
#include "foundation/services/iap_manager.h"
#include "pilot/faulty_services.h"
#include "pilot/gallery/tours.h"

namespace gridhold {
namespace {

void Title(Gallery& gallery) {
    Driver& game = gallery.Launch();
    game.Until("GuestLogin");
    game.Wait(1.6);
    gallery.Shoot("title");
    game.Tap("GoogleLogin");
    gallery.Shoot("title_profiles");
    game.Tap("SignInCancel");
    game.Tap("GuestLogin");
    gallery.Shoot("title_guest");
    game.Tap("PopupYes");
    game.Wait(0.5);
    gallery.Shoot("title_signed_in");
}

void Intro(Gallery& gallery) {
    // Seconds from one picture to the next: two of the drive, and then one late in each part.
    constexpr std::array kPauses{1.3, 1.4, 1.4, 1.1, 1.0, 1.2, 1.0};

    Driver& game = gallery.Launch();
    game.Until("GuestLogin");
    game.Tap("GuestLogin");
    game.Tap("PopupYes");
    game.UntilScene(SceneName::kLoading);
    game.Wait(0.25);
    gallery.Shoot("loading");
    game.UntilScene(SceneName::kIntro);
    // Pauses run from one picture to the next, so intro_1 to intro_7 fall at about 1.3, 2.7, 4.1,
    // 5.2, 6.2, 7.4 and 8.4 s, plus whatever the shooting takes.
    for (std::size_t i = 0; i < kPauses.size(); ++i) {
        game.Wait(kPauses[i]);
        gallery.Shoot(fmt::format("intro_{}", i + 1));
    }
}

void Notices(Gallery& gallery) {
    constexpr std::array kCases{
        std::pair{"title_update_offered", R"({"latestVersion": "9.0"})"},
        std::pair{"title_update_required", R"({"latestVersion": "9.0", "updateRequired": true})"},
        std::pair{"title_no_network", R"({"internetReachable": false})"}};
    for (const auto& [picture, settings] : kCases) {
        Driver& game = gallery.Launch();
        // The data folder is known only once a game is launched, so the file is written afterwards
        // and the restart lets the game start with it. A failed write is recorded as a fault, and
        // the case still runs on.
        if (const Status written = ReplaceFile(game.DataFolder() / Settings::kFile, settings); !written) {
            game.Fault(written.Error().message);
        }
        game.Restart();
        game.Wait(4);
        gallery.Shoot(picture);
    }
}

void StandIns(Gallery& gallery) {
    Driver& game = gallery.Launch(RichAccount());
    game.UntilScene(SceneName::kLobby);
    game.Wait(0.5);

    AdsManager::Instance()->ShowBlockSummonAds();
    game.Wait(2);
    gallery.Shoot("sheet_ad");
    // With the two seconds before, this makes 5.5 s, after which the advertisement can be closed.
    game.Wait(3.5);
    gallery.Shoot("sheet_ad_watched");
    game.Tap("AdClose");

    IAPManager::Instance()->PurchaseIAPitem(3, {});
    game.Wait(0.5);
    gallery.Shoot("sheet_store");
    // Set before the tap, so that the store's answer is still due when the waiting picture is
    // taken.
    game.Store().delayFrames = 60;
    game.Tap("StoreBuy");
    gallery.Shoot("purchase_wait");
}

}  // namespace

Tours StartTours() {
    return {{"start_title", Title}, {"start_intro", Intro}, {"start_notices", Notices}, {"start_sheets", StandIns}};
}

}  // namespace gridhold
