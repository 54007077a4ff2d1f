/*
 * Arranges fights by reaching past the player's controls: it starts a real stage, stops the enemy
 * manager's routines, and then takes blocks and enemies from the same managers that the game uses.
 * The other functions work on those managers' instances, so OpenQuietStage has to succeed before
 * they are called. HeavyFight is built from these steps; its constructor places the enemies, while
 * the blocks come one by one through Sustain, which also keeps up everyone's hit points.
 */
#include "pilot/battle_setups.h"

#include "battle/bosses/boss_enemy.h"
#include "battle/enemy_manager.h"
#include "battle/player_manager.h"
#include "battle/units/friend.h"
#include "battle/units/monster.h"
#include "battle/units/monster_attack_handler.h"
#include "battle/units/normal_enemy.h"
#include "foundation/data/content.h"
#include "foundation/services/utils.h"
#include "pilot/stage/stage_accounts.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {
namespace {

constexpr int kSingleCellShape = 101;

constexpr int kHeavyStage = 12;
constexpr int kHeavyBoss = 11;
constexpr std::array kHeavyEnemies{1, 12, 15, 35, 59, 2, 47, 56, 50, 33, 5, 64, 85, 6, 46, 74, 53, 32, 62, 14};
constexpr int kEnemiesAbreast = 7;
constexpr float kEndlessHp = 1e7f;

// One cell in every row and column, so that no line is full.
bool StaysFree(const BoardCell& cell) { return cell.colID == (cell.rowID * 3 + 1) % kBoardSide; }

}  // namespace

bool OpenQuietStage(Driver& driver, int stage) {
    if (!StartStage(driver, stage)) return false;
    driver.Frame();
    EnemyManager::Instance()->StopAllRoutines();
    return true;
}

// Looks up the status of a single-cell block for this attribute and level, with the grade worked
// out from the level, and leaves the placing to the other overload.
Block& PutBlock(int row, int col, int att, int level) {
    const std::string key = BlockKey(kSingleCellShape, att);
    return PutBlock(row, col, *Content().dataTable.GetBlockStatusData(key, level, Utils::GetGradeNumber(level)), level);
}

Block& PutBlock(int row, int col, const BlockStatusData& status, int level) {
    BoardCell& cell = *GamePlay::Instance()->CellAt(row, col);
    Block& block = BlockSpawnManager::Instance()->GetBlock(status.attNum);
    block.SetBlockData(level, status, Utils::GetGradeNumber(level));
    block.Owner().SetParent(*GamePlay::Instance()->blockParent, Object::Keep::Local);
    // Set after the parent, since SetParent keeps the local placement and would otherwise move the
    // block away from its cell.
    block.Owner().SetPosition(cell.Position() + kUp * Block::kStandingHeight).SetActive(true);
    cell.PlaceBlock(block);
    block.PlacedBlock();
    return block;
}

// Blocks that already stand in the line are kept, and only the gaps are filled with water. Just
// this line is then checked; a crossing line that the new blocks happen to fill is not.
void CompleteLine(LineDirection direction, int index, int level) {
    GamePlay& board = *GamePlay::Instance();
    for (const BoardCell* cell : board.CellsOf(direction, index)) {
        if (!cell->IsTaken()) PutBlock(cell->rowID, cell->colID, Attribute::Water, level);
    }
    direction == LineDirection::Row ? board.CheckBreakHorizontalLine(index) : board.CheckBreakVerticalLine(index);
}

NormalEnemy& PutEnemy(int monIndex, int level, float x, float z) {
    NormalEnemy& enemy = EnemyManager::Instance()->SpawnNormalEnemy(monIndex, level);
    enemy.Owner().SetPosition({x, 0, z});
    return enemy;
}

void WearDown(Enemy& enemy, float shareLeft) {
    EnemyAttackHandler& handler = *enemy.enemyAtkHandler;
    const float left = std::floor(enemy.mon->monStatData.hp * shareLeft);
    // Repeats the hit until it has taken effect or the enemy can no longer be attacked. With 250
    // hit points and a share of 0.5 it starts at 126 and goes on until 125 or less is left; with a
    // share of 0 it starts at 1.
    handler.SetMonsterHp(left + 1);
    while (enemy.CanAttackTarget() && handler.MonsterHp() > left) enemy.OnDamaged(0, Attribute::Fire, false);
}

HeavyFight::HeavyFight(Driver& driver) {
    // Without a stage boss_ stays empty, and Sustain then does nothing.
    if (!OpenQuietStage(driver, kHeavyStage)) return;
    EnemyManager& enemies = *EnemyManager::Instance();
    boss_ = enemies.SpawnNewBossEnemy(kHeavyBoss, CONSTANTS::maxLevel, BossSpawnData::BossDifficulty::Hard, false);
    for (int i = 0; i < std::ssize(kHeavyEnemies); ++i) {
        // Ranks of seven, every second one shifted by half a unit. Enemy 9 is third in rank 1, so
        // it stands at x 2 - 3.25 + 0.5 = -0.75 and z 2.5 + 1.5 = 4.
        const int rank = i / kEnemiesAbreast;
        const float x = static_cast<float>(i % kEnemiesAbreast) - 3.25f + 0.5f * static_cast<float>(rank % 2);
        PutEnemy(kHeavyEnemies[i], CONSTANTS::maxLevel, x, 2.5f + 1.5f * static_cast<float>(rank));
    }
    Sustain();
}

void HeavyFight::Sustain() {
    if (!boss_) return;
    bool hasPlaced = false;
    for (const BoardCell* cell : GamePlay::Instance()->boardGrid) {
        // One a frame, or they would all fire in step, as no player's blocks do.
        if (!cell->IsTaken() && !StaysFree(*cell) && !std::exchange(hasPlaced, true)) {
            // Attributes change by squares of two by two cells: row 2, column 5 gives 1 + 2 = 3,
            // taken modulo the number of attributes.
            PutBlock(cell->rowID, cell->colID, (cell->rowID / 2 + cell->colID / 2) % Attribute::kCount,
                     CONSTANTS::maxLevel);
        }
        // Comes after the placing, so that a block put down in this call is covered too.
        if (cell->IsPlaced()) cell->placeBlock->atkStatus.hp = kEndlessHp;
    }
    const auto heal = [](Monster& monster, MonsterAttackHandler& handler) {
        // The full value is raised first and the current one follows only when it is below half,
        // so most calls leave the handler alone.
        monster.monStatData.hp = kEndlessHp;
        if (handler.MonsterHp() < kEndlessHp / 2) handler.SetMonsterHp(kEndlessHp);
    };
    for (const Handle<Enemy>& enemy : EnemyManager::Instance()->livingEnemyList) {
        heal(*enemy->mon, *enemy->enemyAtkHandler);
    }
    for (const Friend* ally : PlayerManager::Instance()->friendList) {
        if (ally->IsAlive()) heal(*ally->mon, *ally->friendAttackHandler);
    }
}

}  // namespace gridhold
