/*
 * Plays real stages to picture the board, the fight, defeat, rewards and the tutorial. A tour
 * launches a game on an account made for its stage, opens or starts that stage, and gives up
 * without pictures if this fails. StagePlayer then makes the moves while conditions on
 * PuzzleManager tell when a moment has come, and short waits after it pick the frame. Some looks
 * are set up directly through the managers, without playing up to them.
 */
#include "battle/enemy_manager.h"
#include "battle/units/enemy.h"
#include "engine/core/prefs.h"
#include "foundation/flow/scene_names.h"
#include "foundation/store/game_manager.h"
#include "pilot/battle_setups.h"
#include "pilot/gallery/tours.h"
#include "pilot/stage/stage_accounts.h"
#include "pilot/stage/stage_player.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/game_play.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/block_spawn_manager.h"
#include "puzzle/supply/shape_block_spawner.h"

namespace gridhold {
namespace {

// Read anew on each call, so that conditions passed to PlayUntil and Until see the count move.
int Lines() { return PuzzleManager::Instance()->matchCount; }

void Play(Gallery& gallery) {
    constexpr int kStage = 14;
    Driver& game = gallery.Launch(FairAccount(kStage));
    if (!OpenStage(game, kStage)) return;
    gallery.Shoot("stage_start");
    game.Tap("StartPanel/Start");
    game.Wait(0.4);
    gallery.Shoot("stage_wave");

    StagePlayer player(game);
    player.PlayUntil([] { return Lines() >= 3; });
    game.Wait(1.5);
    gallery.Shoot("stage_fight");
    // Plays on until a carried piece is about to break a line, and leaves the loop with that piece
    // still held for the drag picture. A move that breaks nothing is released and given a second
    // before the board is looked at again. The loop also ends when BestMove finds no move.
    while (const std::optional<Move> move = BestMove(StagePlayer::Look())) {
        player.Carry(*move);
        const bool breaksALine = game.Find("LinePreview/Frame") || PuzzleManager::Instance()->HasEnded();
        if (breaksALine) break;
        game.Release();
        game.Wait(1);
    }
    gallery.Shoot("stage_drag");
    game.Release();
    game.Wait(0.15);
    gallery.Shoot("stage_landing");
    // The count to beat is taken here, after the landing picture, so the line must not have been
    // counted by then. With 3 lines before, the wait ends at 4. A longer landing wait could miss
    // the rise.
    game.Until("the line", [before = Lines()] { return Lines() > before; });
    game.Wait(0.12);
    gallery.Shoot("stage_line");
    game.Wait(0.25);
    gallery.Shoot("stage_volley");
    game.Tap("Pause");
    gallery.Shoot("stage_pause");
}

// A row for each attribute and a column for each grade, with a boss's bar and the looks of a cell.
void Blocks(Gallery& gallery) {
    constexpr int kDragon = 9;
    Driver& game = gallery.Launch(FairAccount(1));
    if (!OpenQuietStage(game, 1)) return;
    for (int att = 0; att < Attribute::kCount; ++att) {
        for (int grade = 0; grade < Grade::kCount; ++grade) PutBlock(att, grade, att, CONSTANTS::maxLevelList[grade]);
    }
    // The boss comes first and gets seven seconds, because the brief looks below are shot only 0.2
    // s after they begin.
    EnemyManager::Instance()->SpawnNewBossEnemy(kDragon, 1, BossSpawnData::BossDifficulty::Easy, false);
    game.Wait(7);
    // Takes the last enemy of the list, which must not be empty, hence the wait after the spawn.
    WearDown(*EnemyManager::Instance()->livingEnemyList.back(), 0.8f);
    PutBlock(7, 1, Attribute::Water).OnDamaged(100, Attribute::Water, false);
    PutBlock(7, 3, Attribute::Fire).DestroyBlock();
    GamePlay::Instance()->LockLine(LineDirection::Column, 7, 1);
    game.Wait(0.2);
    gallery.Shoot("stage_blocks");
}

void Defeat(Gallery& gallery) {
    constexpr int kStage = 5;
    Driver& game = gallery.Launch(StarterAccount(kStage));
    if (!OpenStage(game, kStage)) return;
    gallery.Shoot("stage_start_boss");
    game.Tap("StartPanel/Start");
    // The tour uses slots 0 and 2, so the stage needs at least three.
    const auto& slots = BlockSpawnManager::Instance()->blockSpawnerList;
    slots[0]->OnDamaged(static_cast<float>(slots[0]->hp), 0, false);
    // The cast comes before the division, so an hp of 25 gives 12.5 and not 12.
    slots[2]->OnDamaged(static_cast<float>(slots[2]->hp) / 2, 0, false);
    game.Wait(0.3);
    gallery.Shoot("stage_slots_hit");

    const auto isStuck = [] { return PuzzleManager::Instance()->GameState() == PuzzleManager::PuzzleState::Unable; };
    // Random moves fill the board until the stage reports Unable. The countdown is shot 0.7 s
    // later, and the end is then awaited without another move.
    StagePlayer(game, StagePlayer::Skill::Random).PlayUntil(isStuck);
    game.Wait(0.7);
    gallery.Shoot("stage_countdown");
    game.Until("the end", [] { return PuzzleManager::Instance()->HasEnded(); });
    game.Wait(6);
    // The advertisement may or may not have come, and a tap on a missing control is avoided.
    if (game.CanTap("AdClose")) game.Tap("AdClose");
    gallery.Shoot("stage_over");
}

void Rewards(Gallery& gallery) {
    PreparedAccount account = FairAccount(1);
    // Enough experience beforehand that this win raises the level. Without a level-up the wait for
    // LevelUp/Continue below would not be met.
    account.play.levelExp = 900;
    Driver& game = gallery.Launch(account);
    if (!StartStage(game, 1)) return;
    StagePlayer player(game);
    // Bound after StartStage has succeeded, since the reference is taken through the instance
    // pointer.
    const PuzzleManager& stage = *PuzzleManager::Instance();
    player.PlayUntil([&] { return stage.currentWave == stage.curStageData->totalWave; });
    game.Wait(0.6);
    gallery.Shoot("stage_last_wave");
    player.PlayToTheEnd();
    game.Wait(0.45);
    gallery.Shoot("result_experience");
    game.Until("LevelUp/Continue");
    game.Wait(0.6);
    gallery.Shoot("result_level_up");
    // Continue is not tapped: the tour only waits for the rewards to follow.
    game.Until("AdBonus");
    game.Wait(0.5);
    gallery.Shoot("result_rewards");
    game.Tap("AdBonus");
    game.Wait(6);
    game.Tap("AdClose");
    game.Wait(1.5);
    gallery.Shoot("result_bonus");
}

void Tutorial(Gallery& gallery) {
    Driver& game = gallery.Launch(PreparedAccount{});
    // Puts the tutorial at step 0 before the puzzle scene is awaited, and the tour stops if that
    // scene does not come.
    Prefs::SetInt(GameManager::kTutoStepKey, 0);
    if (!game.UntilScene(SceneName::kPuzzle)) return;
    StagePlayer player(game);
    // Waits first and then shoots: shoot(2, 3.5) gives tutorial_2 three and a half seconds on.
    const auto shoot = [&](int text, double wait) {
        game.Wait(wait);
        gallery.Shoot(fmt::format("tutorial_{}", text));
    };
    shoot(1, 0.6);
    // The tutorial's moves are fixed and not asked of BestMove. This one is carried and released
    // in two steps, so that the piece can be shot in the hand.
    player.Carry({0, 0, 0});
    gallery.Shoot("tutorial_drag");
    game.Release();
    shoot(2, 3.5);
    game.Tap("NextStep");
    shoot(3, 0.4);
    player.Drop({3, 0, 5});
    shoot(4, 2);
    player.Drop({2, 0, 4});
    // Compared with zero, as no line has been broken before this in the tutorial.
    game.Until("the row", [] { return Lines() > 0; });
    game.Wait(0.75);
    gallery.Shoot("tutorial_row_break");
    shoot(5, 0.5);
    game.Tap("NextStep");
    shoot(6, 0.4);
    game.Tap("NextStep");
    player.PlayToTheEnd();
    game.Wait(1.5);
    gallery.Shoot("tutorial_result");
    game.Tap("ResultPanel/Lobby");
    game.UntilScene(SceneName::kLobby);
    game.Wait(1);
    gallery.Shoot("tutorial_lobby");
}

}  // namespace

Tours StageTours() {
    return {{"stage_play", Play},
            {"stage_blocks", Blocks},
            {"stage_defeat", Defeat},
            {"stage_result", Rewards},
            {"stage_tutorial", Tutorial}};
}

}  // namespace gridhold
