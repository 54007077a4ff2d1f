#include "pilot/gallery/tours.h"

namespace gridhold {
namespace {

Driver& EnterLobby(Gallery& gallery, const PreparedAccount& account) {
    Driver& game = gallery.Launch(account);
    game.UntilScene("Lobby");
    game.Wait(1);
    return game;
}

void TapAndShoot(Gallery& gallery, Driver& game, std::string_view control, std::string_view picture) {
    game.Tap(control);
    game.Wait(0.5);
    gallery.Shoot(picture);
}

void Home(Gallery& gallery) {
    PreparedAccount account = RichAccount();
    account.play.energy = 23;
    Driver& game = EnterLobby(gallery, account);
    gallery.Shoot("lobby_home");

    game.Tap("daily");
    game.Tap("Day1");
    TapAndShoot(gallery, game, "Day2", "lobby_daily");
    game.Tap("Daily/Close");
    game.Tap("quests");
    game.Tap("quest_clear/quest_check");
    game.Wait(1);
    gallery.Shoot("lobby_quests");
    TapAndShoot(gallery, game, "quest_week", "lobby_quests_week");
    TapAndShoot(gallery, game, "quest_feats", "lobby_quests_feats");
    game.Tap("Quests/Close");
    game.Tap("bag");
    TapAndShoot(gallery, game, "Item4001", "lobby_bag");
    game.Tap("Bag/Close");
    TapAndShoot(gallery, game, "settings", "lobby_settings");
    TapAndShoot(gallery, game, "logout_button", "lobby_logout");
    game.Tap("PopupNo");
    TapAndShoot(gallery, game, "delete_id", "lobby_delete_account");
}

void Shop(Gallery& gallery) {
    Driver& game = EnterLobby(gallery, RichAccount());
    TapAndShoot(gallery, game, "tab_shop", "shop_gems");
    TapAndShoot(gallery, game, "Gold/Plus", "shop_gold");
    TapAndShoot(gallery, game, "shop_summon", "shop_summon");
    TapAndShoot(gallery, game, "shop_growth", "shop_growth");
    TapAndShoot(gallery, game, "Offer2002x5", "shop_purchase");
}

void Stages(Gallery& gallery) {
    Driver& game = EnterLobby(gallery, RichAccount());
    TapAndShoot(gallery, game, "tab_stage", "stage_select");
    TapAndShoot(gallery, game, "Next", "stage_select_locked");
    TapAndShoot(gallery, game, "stage_boxes", "stage_boxes");
    TapAndShoot(gallery, game, "Box1", "stage_box_opened");
}

void Beginner(Gallery& gallery) {
    PreparedAccount account;
    account.play.maxClearStage = 1;
    account.play.energy = 4;
    Driver& game = EnterLobby(gallery, account);
    TapAndShoot(gallery, game, "bag", "lobby_bag_empty");
    game.Tap("Bag/Close");
    TapAndShoot(gallery, game, "lobby_play", "stage_select_beginner");
    TapAndShoot(gallery, game, "stage_start", "lobby_shortage");
}

}  // namespace

Tours LobbyTours() {
    return {{"lobby_home", Home}, {"lobby_shop", Shop}, {"lobby_stages", Stages}, {"lobby_beginner", Beginner}};
}

}  // namespace gridhold
