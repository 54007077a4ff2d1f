/*
 * Pictures the lobby's pages and popups: home, shop, stage choice, the ends of the long lists, and
 * what a beginner sees. Each tour enters the lobby in a game of its own through EnterLobby, so it
 * may end with a popup still open. What an account must show, such as its energy, is set before
 * the launch.
 */
#include <fmt/format.h>

#include "pilot/gallery/tours.h"
#include "pilot/lobby_steps.h"

namespace gridhold {
namespace {

Driver& EnterLobby(Gallery& gallery, const PreparedAccount& account) {
    Driver& game = gallery.Launch(account);
    game.UntilScene("Lobby");
    game.Wait(1);
    return game;
}

void Home(Gallery& gallery) {
    PreparedAccount account = RichAccount();
    // Set before EnterLobby, which passes the account to the launch.
    account.play.energy = 23;
    Driver& game = EnterLobby(gallery, account);
    gallery.Shoot("lobby_home");

    game.Tap("daily");
    game.Tap("Day1");
    gallery.TapAndShoot("Day2", "lobby_daily");
    game.Tap("Daily/Close");
    game.Tap("quests");
    game.Tap("quest_clear/quest_check");
    game.Wait(1);
    gallery.Shoot("lobby_quests");
    gallery.TapAndShoot("quest_week", "lobby_quests_week");
    gallery.TapAndShoot("quest_feats", "lobby_quests_feats");
    game.Tap("Quests/Close");
    game.Tap("bag");
    gallery.TapAndShoot("Item4001", "lobby_bag");
    game.Tap("Bag/Close");
    gallery.TapAndShoot("settings", "lobby_settings");
    gallery.TapAndShoot("logout_button", "lobby_logout");
    game.Tap("PopupNo");
    gallery.TapAndShoot("delete_id", "lobby_delete_account");
}

void Shop(Gallery& gallery) {
    // The driver is not kept, since the taps of this tour go through the gallery.
    EnterLobby(gallery, RichAccount());
    gallery.TapAndShoot("tab_shop", "shop_gems");
    gallery.TapAndShoot("Gold/Plus", "shop_gold");
    gallery.TapAndShoot("shop_summon", "shop_summon");
    gallery.TapAndShoot("shop_growth", "shop_growth");
    gallery.TapAndShoot("Offer2002x5", "shop_purchase");
}

void Stages(Gallery& gallery) {
    EnterLobby(gallery, RichAccount());
    gallery.TapAndShoot("tab_stage", "stage_select");
    gallery.TapAndShoot("Next", "stage_select_locked");
    gallery.TapAndShoot("stage_boxes", "stage_boxes");
    gallery.TapAndShoot("Box1", "stage_box_opened");
}

// Every list of the tabs as far as it goes, where the open tab stands over the bottom of the page.
void ListEnds(Gallery& gallery) {
    Driver& game = EnterLobby(gallery, RichAccount());
    // The order matters: shop_summon and shop_growth are tapped while the shop opened by tab_shop
    // is still the open tab. The second name is both the picture's and the one a fault is reported
    // under.
    const std::pair<const char*, const char*> pages[] = {{"tab_shop", "shop_gems_end"},
                                                         {"shop_summon", "shop_summon_end"},
                                                         {"shop_growth", "shop_growth_end"},
                                                         {"tab_block", "blocks_end"},
                                                         {"tab_monster", "monsters_end"}};
    for (const auto& [control, picture] : pages) {
        game.Tap(control);
        game.Wait(0.5);
        // A list that stops short is noted as a fault, but its picture is still taken and the
        // remaining pages still follow.
        if (!ScrollListsToEnd(game)) game.Fault(fmt::format("{} does not scroll to its end", picture));
        gallery.Shoot(picture);
    }
}

void Beginner(Gallery& gallery) {
    PreparedAccount account;
    account.play.maxClearStage = 1;
    // Little energy, so that the tap on stage_start at the end brings up the shortage and not a
    // stage.
    account.play.energy = 4;
    Driver& game = EnterLobby(gallery, account);
    gallery.TapAndShoot("bag", "lobby_bag_empty");
    game.Tap("Bag/Close");
    gallery.TapAndShoot("lobby_play", "stage_select_beginner");
    gallery.TapAndShoot("stage_start", "lobby_shortage");
}

}  // namespace

// Tour names carry the lobby_ prefix, while the pictures are named inside the functions and may
// begin with shop_, stage_ or a tab's name.
Tours LobbyTours() {
    return {{"lobby_home", Home},
            {"lobby_shop", Shop},
            {"lobby_stages", Stages},
            {"lobby_list_ends", ListEnds},
            {"lobby_beginner", Beginner}};
}

}  // namespace gridhold
