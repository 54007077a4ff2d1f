/*
 * Carries an enemy from a hit to its removal. OnDamaged passes the damage to the attack handler,
 * CheckDie refreshes the bar and lets Die run once, and Die pays the rewards and starts the death
 * animation, after which EndEnemyDiaAnimation hides the object. Walking is a constant velocity on
 * the body, which lasts until StopEnemy or Die clears it.
 */
#include "battle/units/enemy.h"

#include "battle/effects/effect_manager.h"
#include "battle/enemy_manager.h"
#include "battle/units/buff_handler.h"
#include "battle/units/monster.h"
#include "battle/units/monster_attack_handler.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "foundation/store/game_manager.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/board_utils.h"
#include "puzzle/board/game_play.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

constexpr float kWalkSpeedRate = 1.5f;
// For each level and class.
constexpr int kFirstPlayExp = 10;
constexpr int kReplayExp = 5;
constexpr int kMostGoldPerLevel = 3;

}  // namespace

void Enemy::SetEnemy(int newLevel, int index, const std::string& /*monObj*/) {
    level = newLevel;
    monIndex = index;
    gradeNum = EnemyManager::GetEnemyGrade(newLevel);
}

Object& Enemy::DamagedTrf() const { return *mon->damagedPos; }

bool Enemy::IsDie() const { return enemyAtkHandler->isDie; }

bool Enemy::CanAttackTarget() const { return Owner().IsActive() && !IsDie(); }

void Enemy::OnDamaged(float damage, int attackerAtt, bool isCri) {
    if (!CanAttackTarget()) return;
    const bool dodges = enemyAtkHandler->CheckAvoidance();
    // The dodge is rolled for every type but counts only for wave enemies outside the tutorial, so
    // bosses and summons always take the hit.
    if (dodges && type == EnemyType::Normal && !PuzzleManager::Instance()->isTuto) return;
    enemyAtkHandler->OnMonsterDamaged(damage, attackerAtt, isCri);
    CheckDie();
}

void Enemy::CheckDie() {
    enemyAtkHandler->UpdateHpUI();
    // Several hits can land after the hit points are gone; the flag lets only the first of them
    // pay out. It stays set here, so an enemy that is used again needs it cleared first.
    if (IsDie() && !std::exchange(isCheckDie, true)) Die();
}

// An override calls this before any clear check, so that the clear grants this kill too.
void Enemy::Die() {
    buffHandler->ResetBuffEffect();
    // Without this the body would keep sliding at walking speed during the death animation.
    rigid->velocity = Vec3{0};
    if (type != EnemyType::Summon && type != EnemyType::Msummon) PayRewards();
    mon->PlayDeath();
    StartRoutine(DieCoro());
}

void Enemy::PayRewards() const {
    PuzzleManager& stage = *PuzzleManager::Instance();
    // Classes count from 0, hence the + 1: level 3 and class 1 give 10 * 3 * 2 = 60 on a first
    // play and 30 on a replay.
    const int exp = (stage.isClearStage ? kReplayExp : kFirstPlayExp) * level * (mon->monStatData.classNum + 1);
    // Enemies can outlive the final boss, and the result panel must not show more than its clear has granted.
    if (!stage.HasEnded()) stage.earnExp += exp;
    // The upper bound is exclusive, so level 4 pays 4 to 12 gold.
    const int gold = Random::Range(level, kMostGoldPerLevel * level + 1);
    if (GameManager::Instance()) stage.EarnGold(gold);
    EffectManager::Instance()->MoveGoldEffect(Owner().Position());
}

Routine Enemy::DieCoro() {
    co_await mon->DeathCoro();
    EndEnemyDiaAnimation();
}

void Enemy::EndEnemyDiaAnimation() {
    Log::Debug("게임체크");
    Owner().SetActive(false);
}

void Enemy::LineMoveEnemy() {
    mon->PlayWalkAnim(true);
    rigid->velocity = -kForward * enemyAtkHandler->atkStatus.moveSpeed * kWalkSpeedRate;
}

void Enemy::StopEnemy() {
    rigid->velocity = Vec3{0};
    mon->PlayWalkAnim(false);
}

Vec3 Enemy::FindBlockTargetPosition() {
    const std::vector<BoardCell*>& grid = GamePlay::Instance()->boardGrid;
    const int placed = static_cast<int>(std::ranges::count_if(grid, &BoardCell::IsPlaced));
    // Picks the n-th placed cell, with each equally likely: of 3 placed blocks, a draw of 0 to 2
    // says how many to pass over. On an empty board no cell matches and the loop falls through to
    // the random position.
    int toSkip = Random::Range(0, placed);
    for (const BoardCell* cell : grid) {
        // The order matters: toSkip goes down only for placed cells.
        if (cell->IsPlaced() && toSkip-- == 0) return cell->placeBlock->Owner().Position() + blockPosValue;
    }
    return Utils::FindRandomBlockPosition();
}

}  // namespace gridhold
