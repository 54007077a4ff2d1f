#include "app/settings.h"
#include "engine/core/files.h"
#include "engine/scene/object.h"
#include "foundation/flow/intro_manager.h"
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
    // How far into each part its picture is taken.
    constexpr double kMoment = 0.8;

    Driver& game = gallery.Launch();
    game.Until("GuestLogin");
    game.Tap("GuestLogin");
    game.Tap("PopupYes");
    game.UntilScene(SceneName::kLoading);
    game.Wait(0.25);
    gallery.Shoot("loading");
    game.UntilScene(SceneName::kIntro);
    for (std::size_t part = 0; part < IntroManager::aniTime.size(); ++part) {
        game.Wait(IntroManager::aniTime[part] * kMoment);
        gallery.Shoot(fmt::format("intro_{}", part + 1));
        game.Wait(IntroManager::aniTime[part] * (1 - kMoment));
    }
}

void Notices(Gallery& gallery) {
    constexpr std::array kCases{
        std::pair{"title_update_offered", R"({"latestVersion": "9.0"})"},
        std::pair{"title_update_required", R"({"latestVersion": "9.0", "updateRequired": true})"},
        std::pair{"title_no_network", R"({"internetReachable": false})"}};
    for (const auto& [picture, settings] : kCases) {
        Driver& game = gallery.Launch();
        if (const Status written = ReplaceFile(game.DataFolder() / Settings::kFile, settings); !written) {
            game.Fault(written.Error().message);
        }
        game.Restart();
        game.Wait(4);
        gallery.Shoot(picture);
    }
}

void Sheets(Gallery& gallery) {
    Driver& game = gallery.Launch(RichAccount());
    game.UntilScene(SceneName::kLobby);
    if (!IAPManager::Instance()) SceneRoot().AddChild("IAPManager").Add<IAPManager>();
    game.Wait(0.5);

    AdsManager::Instance()->ShowBlockSummonAds();
    game.Wait(2);
    gallery.Shoot("sheet_ad");
    game.Wait(3.5);
    gallery.Shoot("sheet_ad_watched");
    game.Tap("AdClose");

    IAPManager::Instance()->PurchaseIAPitem(3, {});
    game.Wait(0.5);
    gallery.Shoot("sheet_store");
    game.Store().delayFrames = 60;
    game.Tap("StoreBuy");
    gallery.Shoot("purchase_wait");
}

}  // namespace

Tours StartTours() {
    return {{"start_title", Title}, {"start_intro", Intro}, {"start_notices", Notices}, {"start_sheets", Sheets}};
}

}  // namespace gridhold
