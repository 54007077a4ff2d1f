/*
 * Builds the account a run starts from, then drives the game to that stage's start panel.
 * FairAccount lays its level, coins and decks over StarterAccount, so both record the stage before
 * as the last one cleared.
 */
#include "pilot/stage/stage_accounts.h"

#include "engine/scene/scenes.h"
#include "foundation/data/content.h"
#include "foundation/data/list_text.h"
#include "foundation/flow/scene_names.h"
#include "foundation/store/game_manager.h"
#include "stages/fair_deck.h"

namespace gridhold {

PreparedAccount StarterAccount(int stage) {
    PreparedAccount account;
    account.play.maxClearStage = std::max(stage - 1, 0);
    return account;
}

PreparedAccount FairAccount(int stage) {
    constexpr int kGoldAStage = 100;
    PreparedAccount account = StarterAccount(stage);
    const stages::FairDeck deck = stages::FairDeckAt(stage);
    account.play.level = deck.playerLevel;
    account.play.coin = kGoldAStage * stage;
    // Overwrites the entry the account already holds under that ID, so the deck may name only
    // blocks that the account has.
    for (const BlockData& block : deck.squad) *account.blocks.Find(block.blockID) = block;
    account.blocks.userDeckBlock.front() = JoinList(stages::LineUp(Content().dataTable.GetStageData(stage)->mapAtt));
    account.monsters.userMonster = deck.allies;
    account.monsters.userDeckMonster.front() = JoinList({deck.allies[0].userMonID, deck.allies[1].userMonID});
    return account;
}

bool OpenStage(Driver& game, int stage) {
    // An existing manager means the game is past its launch, and the wait for the lobby is
    // skipped.
    if (!GameManager::Instance() && !game.UntilScene(SceneName::kLobby)) return false;
    GameManager::Instance()->currentStage = stage;
    Time::SetScale(1);
    Scenes::Load(SceneName::kPuzzle);
    game.Frame();
    game.Wait(0.3);
    return game.Until("StartPanel/Start");
}

bool StartStage(Driver& game, int stage) { return OpenStage(game, stage) && game.Tap("StartPanel/Start"); }

}  // namespace gridhold
