/*
 * Reads the live board into a SeenStage, has the move search choose, and carries the choice out as
 * touches through the Driver. PlayUntil is the loop: it advances frame by frame and gives Act a
 * turn whenever the pace allows. FollowTutorial shares Drop but takes its moves from MarkedMove.
 * Looking and dropping go through the board and spawner singletons, so a stage must be open first.
 */
#include "pilot/stage/stage_player.h"

#include "battle/bosses/boss_enemy.h"
#include "battle/bosses/boss_match_ui.h"
#include "battle/bosses/boss_mission_manager.h"
#include "battle/bosses/boss_mission_panel.h"
#include "battle/enemy_manager.h"
#include "engine/render/camera.h"
#include "foundation/services/utils.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"
#include "puzzle/board/shape_info.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/result/game_clear_ui_handler.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/block_spawn_manager.h"
#include "puzzle/supply/shape_block_spawner.h"

namespace gridhold {
namespace {

using PuzzleState = PuzzleManager::PuzzleState;

// The hand steers by eye, in units of the board.
constexpr float kLiftingPull = 0.4f;
constexpr float kFastestStep = 0.7f;
constexpr float kCloseEnough = 0.12f;
constexpr int kMostSteps = 60;
// Up the board the shape runs ahead of the finger by up to this factor.
constexpr float kRunAhead = 2;
constexpr double kReactionSeconds = 0.7;
// The price doubles each time, and soon passes what a stage pays.
constexpr int kMostRefreshes = 3;

// With a side of 8, row 2 and column 3 give bit 19. The one must be 64 bits wide, as shifting an
// int that far up the board is undefined.
BoardBits Bit(int row, int col) { return BoardBits{1} << (kBoardSide * row + col); }

Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); }

ShapeBlockSpawner& Slot(int index) { return *BlockSpawnManager::Instance()->blockSpawnerList[index]; }

PuzzleState State() { return PuzzleManager::Instance()->GameState(); }

// A slot's order counts from one and Slot() from zero, so order 3 becomes slot 2. The box's size
// is the highest row and column plus one.
SeenShape ShapeIn(const ShapeBlockSpawner& slot) {
    SeenShape shape{.slot = slot.order - 1};
    for (const ShapeBlock& part : slot.shapeBlock->ShapeBlocks) {
        shape.cells |= Bit(part.rowID, part.columnID);
        shape.rows = std::max(shape.rows, part.rowID + 1);
        shape.cols = std::max(shape.cols, part.columnID + 1);
    }
    return shape;
}

void LookAtEnemies(SeenStage& seen) {
    const EnemyManager& enemies = *EnemyManager::Instance();
    for (const Handle<Enemy>& enemy : enemies.livingEnemyList) {
        if (!enemy || !enemy->CanAttackTarget()) continue;
        // An enemy 2.6 units right of column 0 falls in lane 3 and sets bit 3; one beyond either
        // edge counts for the edge lane.
        const int lane = RoundHalfEven(enemy->Owner().Position().x - Utils::GetMoveXPos(0));
        seen.enemyLanes |= 1 << std::clamp(lane, 0, kBoardSide - 1);
    }
    seen.bossInSight = !enemies.spawnBossEnemy.empty() && enemies.spawnBossEnemy.front();
    if (!seen.bossInSight) return;
    const BossMissionManager& mission = *enemies.spawnBossEnemy.front()->bossMissionMgr;
    // Demands stay empty unless a match mission is running.
    if (mission.bossMissionType == BossMissionType::Match && mission.bossMissionState == BossMissionState::Start) {
        seen.demands = mission.uiCanvas->matchUI->matchMissionType;
    }
}

}  // namespace

SeenStage StagePlayer::Look() {
    SeenStage seen;
    for (const BoardCell* cell : GamePlay::Instance()->boardGrid) {
        if (!cell->IsFree()) (cell->IsTaken() ? seen.blocks : seen.blocked) |= Bit(cell->rowID, cell->colID);
    }
    for (const ShapeBlockSpawner* slot : BlockSpawnManager::Instance()->blockSpawnerList) {
        if (slot->spawnerState == ShapeBlockSpawner::SpawnerState::Fill) seen.shapes.push_back(ShapeIn(*slot));
    }
    LookAtEnemies(seen);
    return seen;
}

std::optional<Move> StagePlayer::MarkedMove() {
    SeenStage seen = Look();
    // Unmarked cells are added to the blocked ones, which leaves BestMove only marked cells to
    // cover.
    for (const BoardCell* cell : GamePlay::Instance()->boardGrid) {
        if (cell->CurrentLook() != BoardCell::Look::Designated) seen.blocked |= Bit(cell->rowID, cell->colID);
    }
    return BestMove(seen);
}

// Steers by feedback: each step measures how far the shape's first block is from its target and
// moves the finger by a part of that.
bool StagePlayer::Carry(Move move) {
    const Vec3 slot = Slot(move.slot).spawner->Position();
    const float pixelsAUnit = OnScreen(slot + kRight).x - OnScreen(slot).x;
    Vec2 finger = OnScreen(slot);
    game_.Press(finger);
    game_.MoveTo(finger += Vec2{0, kLiftingPull * pixelsAUnit}, 0);

    // A reference, so that the loop and the return see the handle as the latest touch left it, not
    // a copy from before.
    const Handle<ShapeInfo>& shape = GamePlay::Instance()->currentBlockInfo;
    for (int step = 0; shape && step < kMostSteps; ++step) {
        const Vec3 first = shape->FirstBlock().trf->Position();
        // The offsets lead from the box's corner to the cell of the first block. X belongs to rows
        // here and Y to columns.
        const Vec2 miss{Utils::GetMoveXPos(move.col + shape->startOffsetY) - first.x,
                        Utils::GetMoveZPos(move.row + shape->startOffsetX) - first.z};
        if (step > 0 && glm::length(miss) < kCloseEnough) break;
        // Halving the upward miss allows for the shape outrunning the finger. A miss of (0.5, 3)
        // gives (0.5, 1.5), clamped to (0.5, 0.7).
        const Vec2 pull = glm::clamp(Vec2{miss.x, miss.y / kRunAhead}, -kFastestStep, kFastestStep);
        game_.MoveTo(finger += pull * pixelsAUnit, 0);
    }
    // True means only that a shape is in hand. When the steps run out it may still be off its
    // target.
    return static_cast<bool>(shape);
}

bool StagePlayer::Drop(Move move) {
    const bool lifted = Carry(move);
    game_.Release();
    // The touch is released even when nothing was lifted. The emptied slot is the sign that the
    // board took the shape.
    return lifted && Slot(move.slot).spawnerState == ShapeBlockSpawner::SpawnerState::Empty;
}

void StagePlayer::Act() {
    if (State() == PuzzleState::Unable) {
        game_.Wait(kReactionSeconds);
        // The state is read again after the pause, since it may have changed meanwhile. The
        // refresh count lasts as long as this player, so each stage needs a new one.
        if (State() != PuzzleState::Unable || refreshes_ == kMostRefreshes || !game_.CanTap("Refresh")) return;
        game_.Tap("Refresh");
        ++refreshes_;
        return;
    }
    if (State() != PuzzleState::Start) return;
    const SeenStage seen = Look();
    if (skill_ == Skill::Good) {
        // A refused drop needs no handling, because the next turn looks at the board afresh.
        if (const std::optional<Move> move = BestMove(seen)) Drop(*move);
    } else if (const std::vector<Move> moves = AllMoves(seen); !moves.empty()) {
        Drop(dice_.Pick(moves));
    }
}

bool StagePlayer::PlayUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time::Real() + seconds;
    double nextTurn = Time::Real();
    while (!condition() && !PuzzleManager::Instance()->HasEnded() && Time::Real() < end) {
        if (Time::Real() >= nextTurn) {
            // Set before Act, so time spent dragging counts towards the pace: at 2 seconds a turn,
            // a drag of 0.5 leaves 1.5 to wait.
            nextTurn = Time::Real() + pace_;
            Act();
        }
        game_.Frame();
    }
    // Asked once more, so that a condition met in the very last frame still counts.
    return condition();
}

StagePlayer::Outcome StagePlayer::PlayToTheEnd() {
    // This condition never holds, so only the stage's end or the time limit stops the loop.
    PlayUntil([] { return false; });
    const PuzzleUIManager& display = *PuzzleUIManager::Instance();
    const auto hasPanel = [&] {
        return display.gameOverPanel->IsActive() || display.gameClearPanel->Owner().IsActive();
    };
    if (!game_.Until("the stage's result", hasPanel)) return Outcome::Stuck;
    return State() == PuzzleState::Clear ? Outcome::Clear : Outcome::Over;
}

bool StagePlayer::FollowTutorial() {
    const auto hasBegun = [] { return PuzzleManager::Instance() && PuzzleManager::Instance()->isTuto; };
    if (!game_.Until("the lesson", hasBegun)) return false;
    const auto isAsked = [this] { return game_.CanTap("NextStep") || MarkedMove(); };
    while (PuzzleManager::Instance()->isTuto) {
        if (!game_.Until("the lesson's next step", isAsked)) return false;
        game_.Wait(kReactionSeconds);
        // Searched again after the pause, as the marks may have changed. A marked move goes before
        // the button.
        const std::optional<Move> move = MarkedMove();
        if (!(move ? Drop(*move) : game_.Tap("NextStep")))
            return game_.Fault("the lesson refused what it had asked for");
    }
    return true;
}

}  // namespace gridhold
