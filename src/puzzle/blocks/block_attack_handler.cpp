/*
 * Turns enemies that touch the range box into targets and fires at them in volleys. A contact puts
 * the enemy in targetList and starts the loop; SearchTarget moves the earliest into atkTargetList,
 * and Attack sends one missile to each enemy there. The loop ends when no target is left, and the
 * next contact starts it again. It shares blkState with the block, moving it between Place and
 * Attack and leaving other states as they are.
 */
#include "puzzle/blocks/block_attack_handler.h"

#include "battle/units/normal_enemy.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "puzzle/blocks/block.h"
#include "puzzle/blocks/block_missile.h"
#include "puzzle/board/game_play.h"
#include "puzzle/layers.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

using BlockState = Block::BlockState;

const Vec3 kRangeCenter{0, 0, -3};
constexpr float kAimSeconds = 0.2f;
constexpr float kLaunchHeight = 2;
const Vec3 kRecoil{0.07f, -0.12f, 0.07f};

// One lane, three, five, or all of them.
float RangeWidth(int detectionLevel) {
    constexpr int kWholeField = 4;
    // Levels 1, 2 and 3 give 0.8, 2.8 and 4.8; from 4 on the width is 14.8.
    return detectionLevel >= kWholeField ? 14.8f : static_cast<float>(detectionLevel - 1) * 2 + 0.8f;
}

bool IsGone(const Handle<NormalEnemy>& enemy) { return !enemy || !enemy->CanAttackTarget(); }

}  // namespace

// Missiles hang outside the block, or a gust that spins it would swing them round too.
BlockAttackHandler::BlockAttackHandler(Block& owner)
    : block(owner), pool_({.create = [this]() -> BlockMissile& {
          // The list keeps a handle to every missile made, resting ones included, so that a reset
          // can find those in flight.
          return *missiles_.emplace_back(BlockMissile::Create(*GamePlay::Instance()->effectParent, pool_));
      }}) {}

void BlockAttackHandler::OnAttach() {
    Owner().layer = Layer::kFriendlyRange;
    rangeCol = &Owner().Add<BoxCollider>(Vec3{1}, kRangeCenter);
    rangeCol->SetEnabled(false);
}

void BlockAttackHandler::ReadyAttack() {
    // The range counts to both sides of the box's centre: an atkRange of 5 makes it 10 deep.
    rangeCol->SetSize({RangeWidth(block.defaultStatus.detectionLevel), 1, block.defaultStatus.atkRange * 2});
    rangeCol->SetEnabled(true);
}

void BlockAttackHandler::ResetBlockAttack() {
    StopAttack();
    atkTargetList.clear();
    targetList.clear();
    rangeCol->SetEnabled(false);
    for (const Handle<BlockMissile>& missile : missiles_) {
        // A missile that is already bursting is passed over, because its own routine releases it
        // at the end.
        if (missile && missile->IsMove()) missile->DestroyMissile();
    }
}

void BlockAttackHandler::OnContactEnter(Collider& other) {
    NormalEnemy* enemy = other.HasTag(Tag::kEnemy) ? other.Owner().GetInParents<NormalEnemy>() : nullptr;
    if (!enemy || !enemy->CanAttackTarget()) return;

    // A block that is pushed away and back meets the same enemies again.
    const auto isIn = [enemy](const auto& list) { return std::find(list.begin(), list.end(), enemy) != list.end(); };
    // Leaving the box removes nobody from the lists. An enemy stays a target until IsGone drops
    // it.
    if (!isIn(targetList) && !isIn(atkTargetList)) targetList.push_back(ForThisLife(*enemy));
    StartAttack();
}

void BlockAttackHandler::StartAttack() {
    if (!loop_.IsRunning()) loop_ = StartRoutine(AttackCoro());
}

void BlockAttackHandler::StopAttack() {
    loop_.Stop();
    if (block.blkState == BlockState::Attack) block.blkState = BlockState::Place;
}

Routine BlockAttackHandler::AttackCoro() {
    if (block.blkState == BlockState::Place) block.blkState = BlockState::Attack;
    co_await WaitForSeconds(kAimSeconds);
    // Targets are picked after the aiming delay, so enemies that came in during it can join the
    // first volley. After each firing delay the lost ones are dropped and their places filled.
    for (SearchTarget(); !atkTargetList.empty(); CheckAttackTarget()) {
        Attack();
        co_await WaitForSeconds(block.atkStatus.AttackDelay());
    }
    StopAttack();
}

void BlockAttackHandler::CheckAttackTarget() {
    std::erase_if(atkTargetList, IsGone);
    SearchTarget();
}

void BlockAttackHandler::SearchTarget() {
    std::erase_if(targetList, IsGone);
    // With an atkTargetCnt of 3, two under fire and four waiting, one moves up and three go on
    // waiting.
    while (!targetList.empty() && std::ssize(atkTargetList) < block.defaultStatus.atkTargetCnt) {
        atkTargetList.push_back(targetList.front());
        targetList.erase(targetList.begin());
    }
}

void BlockAttackHandler::Attack() {
    // Drawn once a volley, so its missiles are critical together. The bonus is added after the
    // match factor: 10 damage, a factor of 1.5 and a bonus of 5 make 20.
    const float criticalBonus = block.atkStatus.CheckCritical();
    const float damage = block.atkStatus.atkDamage * MatchBonus(PuzzleManager::Instance()->matchCount) + criticalBonus;
    const Vec3 from = block.Owner().Position();
    for (const Handle<NormalEnemy>& enemy : atkTargetList) {
        BlockMissile& missile = pool_.Get();
        missile.Owner().SetPosition({from.x, kLaunchHeight, from.z});
        missile.SetMissleInfo(damage, block.defaultStatus.attNum, criticalBonus > 0, enemy);
    }
    tween::PunchScale(*block.blockObj, kRecoil, 0.18f, 6);
}

}  // namespace gridhold
