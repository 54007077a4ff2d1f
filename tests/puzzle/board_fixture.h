/*
 * Gives puzzle tests a running stage without waves and short ways to fill its board, slots and
 * lanes with known values. Begin has to come first, because the static helpers reach the stage
 * through its singletons; they look these up at each call and so follow a second Begin. Blocks and
 * dummies get fixed stats, which lets a test state exact losses.
 */
#pragma once

#include "battle/enemy_manager.h"
#include "battle/units/monster_attack_handler.h"
#include "battle/units/normal_enemy.h"
#include "foundation/data/content.h"
#include "foundation/services/utils.h"
#include "pilot/battle_setups.h"
#include "pilot/stage/stage_accounts.h"
#include "pilot/stage/stage_player.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/block_spawn_manager.h"
#include "puzzle/supply/shape_block_spawner.h"
#include "support/game_test.h"

namespace gridhold {

using PuzzleState = PuzzleManager::PuzzleState;
using SpawnerState = ShapeBlockSpawner::SpawnerState;

// A started stage with no waves, whose board and slots a test sets up as it likes.
class BoardFixture : public GameTest {
protected:
    static constexpr int kDot = 101;
    static constexpr int kBar = 402;  // four in a row
    static constexpr int kSquare = 403;
    static constexpr int kDummy = 66;
    static constexpr float kDummyHp = 5000;

    void Begin(int stage = 1) { Begin(stage, StarterAccount(stage)); }
    // ASSERT_TRUE needs a void function and returns from Begin alone, so after a failed start the
    // test body still goes on.
    void Begin(int stage, const PreparedAccount& account) { ASSERT_TRUE(OpenQuietStage(Launch(account), stage)); }

    static PuzzleManager& Stage() { return *PuzzleManager::Instance(); }
    static GamePlay& Board() { return *GamePlay::Instance(); }
    static BlockSpawnManager& Supply() { return *BlockSpawnManager::Instance(); }
    static ShapeBlockSpawner& Slot(int index) { return *Supply().blockSpawnerList[index]; }
    static BoardCell& Cell(int row, int col) { return *Board().CellAt(row, col); }
    static int BlockCount() { return static_cast<int>(std::ranges::count_if(Board().boardGrid, &BoardCell::IsPlaced)); }

    // A fire block that does 10 a second up its own lane, and never strikes critically.
    static BlockStatusData Plain() {
        return {.hp = 100, .atk = 10, .atkSpeed = 1, .critical = -1, .avoidance = -1, .atkRange = 9};
    }

    static void Offer(int slot, int shapeID, const BlockStatusData& status = Plain()) {
        Slot(slot).SpawnBlock({Content().shapeConfig.GetShapeBlock(shapeID), 1, 0, status});
    }

    // Fills the cell without a drop and without a line check. A full row made this way stands
    // until a test asks the board to check it.
    static Block& Put(int row, int col, const BlockStatusData& status = Plain()) { return PutBlock(row, col, status); }

    static void PutWhere(const std::function<bool(int row, int col)>& wanted) {
        for (const BoardCell* cell : Board().boardGrid) {
            if (wanted(cell->rowID, cell->colID)) Put(cell->rowID, cell->colID);
        }
    }

    // An enemy that stands still, with no defence against fire and no dodging.
    static NormalEnemy& Dummy(int lane, float z) {
        NormalEnemy& enemy = EnemyManager::Instance()->SpawnChoiceEnemy(kDummy, 200, lane, 0);
        enemy.Owner().SetPosition({Utils::GetMoveXPos(lane), 0, z});
        // Overwritten after the spawn, so the level passed above has no say in the hit points or
        // the defence.
        DefenceAttackStatus& status = enemy.enemyAtkHandler->atkStatus;
        status.hp = kDummyHp;
        status.defAverage = 1;
        status.avoidance = -1;
        return enemy;
    }
    // Holds only for enemies made by Dummy, as it counts from kDummyHp: 4770 left means a loss of
    // 230.
    static float Loss(const NormalEnemy& dummy) { return kDummyHp - dummy.enemyAtkHandler->atkStatus.hp; }

    // Carry leaves the shape under the finger, so the test must release it; Drop lets go as well.
    bool Carry(int slot, int row, int col) { return StagePlayer(*game).Carry({slot, row, col}); }
    bool Drop(int slot, int row, int col) { return StagePlayer(*game).Drop({slot, row, col}); }
};

}  // namespace gridhold
