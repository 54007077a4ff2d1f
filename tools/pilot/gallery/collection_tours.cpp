/*
 * Walks through the lobby's block, monster and training windows, and its tutorial, by tapping as a
 * player would. OpenTab brings a new game to a tab; the tour then taps from window to window and
 * shoots on the way. Each tap counts on the state the last one left, so a tap that closes a window
 * cannot be dropped or moved by itself.
 */
#include <fmt/format.h>

#include "engine/core/prefs.h"
#include "engine/scene/object.h"
#include "foundation/flow/scene_names.h"
#include "foundation/store/game_manager.h"
#include "pilot/gallery/tours.h"
#include "pilot/lobby_steps.h"

namespace gridhold {
namespace {

Driver& OpenTab(Gallery& gallery, std::string_view tab, const PreparedAccount& account = RichAccount()) {
    Driver& game = gallery.Launch(account);
    game.UntilScene(SceneName::kLobby);
    // The tab is waited for by itself, since the scene may be up before its controls can be
    // tapped.
    game.Until(tab);
    game.Tap(tab);
    game.Wait(0.5);
    return game;
}

void BlockScreen(Gallery& gallery) {
    Driver& game = OpenTab(gallery, "tab_block");
    gallery.Shoot("blocks");
    game.Tap("Inventory/Sort");
    gallery.Shoot("blocks_sort");
    game.Tap("Option1");
    game.Tap("affinity");
    gallery.Shoot("affinity");
    game.Tap("Pop_AttInfo/Close");
    // Tiles are picked by position, so the account needs at least two of them here.
    game.Tap(*game.Find("Tiles")->Children()[1]);
    gallery.Shoot("block_information");
    game.Tap("Details");
    gallery.Shoot("block_statistics");
    game.Tap("StatusInfo/Close");
    game.Tap("use");
    game.Wait(0.3);
    gallery.Shoot("block_placement");
    game.Tap("cancle");
    game.Tap("DeckSlot3");
    gallery.Shoot("block_in_deck");
}

void Monsters(Gallery& gallery) {
    Driver& game = OpenTab(gallery, "tab_monster");
    gallery.Shoot("monsters");
    game.Tap("DeckSlot0");
    gallery.Shoot("monster_information");
    game.Tap("use_cancel");
    game.Tap(*game.Find("Tiles")->Children()[2]);
    gallery.Shoot("monster_legendary");
    game.Tap("use");
    game.Wait(0.3);
    gallery.Shoot("monster_placement");
    game.Tap("DeckSlot0");
    game.Tap("monster_book");
    gallery.Shoot("monster_book");
}

void Training(Gallery& gallery) {
    Driver& game = OpenTab(gallery, "tab_monster");
    game.Tap("training");
    gallery.Shoot("training");
    game.Tap("Mission2/Rewards");
    gallery.Shoot("training_rewards");
    game.Tap("MissionRewards/Close");
    game.Tap("Mission2/train_team");
    game.Tap(*game.Find("Candidates")->Children()[1]);
    gallery.Shoot("training_team");
}

void DeckLesson(Gallery& gallery) {
    Driver& game = gallery.Launch(PreparedAccount{{.maxClearStage = 0}});
    // Set before the game is run on to the lobby, so that the tutorial is due when the lobby
    // opens.
    Prefs::SetInt(GameManager::kTutoStepKey, 1);
    game.UntilScene(SceneName::kLobby);
    int picture = 0;
    // Pads the number to two digits, as in lobby_tutorial_03, so the files sort in the order they
    // were taken.
    FollowLobbyTutorial(game, [&] { gallery.Shoot(fmt::format("lobby_tutorial_{:02}", ++picture)); });
}

}  // namespace

Tours CollectionTours() {
    return {{"collection_blocks", BlockScreen},
            {"collection_monsters", Monsters},
            {"collection_training", Training},
            {"collection_tutorial", DeckLesson}};
}

}  // namespace gridhold
