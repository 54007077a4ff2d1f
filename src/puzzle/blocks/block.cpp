/*
 * Carries a pooled block through its life: built switched off, given its numbers, landed,
 * fighting, matched or destroyed, and back to the pool. A deadly hit runs from OnDamaged through
 * CheckDie to DestroyBlock and, after a short crumble, to ReturnBlock. blkState and isDie decide
 * whether hits count, while isPooled_ and isCheckDie keep the ways out from running twice.
 * SetBlockData has to run each time a block leaves the pool, since it refills the hit points and
 * clears isPooled_.
 */
#include "puzzle/blocks/block.h"

#include "battle/units/buff_handler.h"
#include "engine/physics/collider.h"
#include "engine/render/model_view.h"
#include "engine/tween/tween.h"
#include "foundation/data/content.h"
#include "foundation/services/sound_manager.h"
#include "puzzle/blocks/block_attack_handler.h"
#include "puzzle/blocks/hit_bar.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/board_effects.h"
#include "puzzle/board/game_play.h"
#include "puzzle/layers.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {

namespace {
// Sunk into the board, a block hides less of the row behind it.
const Vec3 kModelOffset{0, -0.3f, 0};
const Vec3 kBarOffset{0, 0.2f, -0.36f};
const Vec2 kBarSize{70, 18};
constexpr float kCrumbleSeconds = 0.5f;
constexpr float kMatchFlash = 0.7f;
}  // namespace

void Block::Build(Object& root) {
    root.SetActive(false);
    root.tag = Tag::kBlock;
    root.layer = Layer::kBlock;

    Block& block = root.Add<Block>();
    block.blockCol = &root.Add<BoxCollider>(kColliderSize);
    block.blockCol->SetEnabled(false);
    block.buffHandler = &root.Add<BuffHandler>();
    block.blockObj = &root.AddChild("Model").SetLocalPosition(kModelOffset);
    block.view = &block.blockObj->Add<ModelView>();
    block.hpBar_ = &HitBar::Create(root, kBarOffset, kBarSize);
    block.atkHandler = &root.AddChild("Range").Add<BlockAttackHandler>(block);
}

void Block::SetBlockData(int level, const BlockStatusData& defalutData, int gradeNum) {
    defaultStatus = defalutData;
    const BlockStatusData& row = defaultStatus;
    // Hits lower the hp in this copy and leave defaultStatus alone, so the bar can divide one by
    // the other.
    atkStatus = {level, row.atk, row.def, row.hp, row.mp, row.critical, row.avoidance, row.atkSpeed, 0};
    view->model = fmt::format("{}_{}", Content().blockConfig.GetPuzzleBlockObject(row.attNum), gradeNum);
    isPooled_ = false;
}

void Block::PlacedBlock() {
    // Another shape can complete its line while it is still in the air.
    if (blkState != BlockState::Idle) return;
    blkState = BlockState::Place;
    blockCol->SetEnabled(true);
    atkHandler->ReadyAttack();
}

void Block::MatchBlock() {
    blkState = BlockState::Match;
    blockCol->SetEnabled(false);
    view->flash = kMatchFlash;
}

// rowID and colID start at 0 and outlive the stay on a cell, so the cell they lead to may hold
// another block. The comparison keeps callers from clearing that one.
BoardCell* Block::Cell() const {
    BoardCell* cell = GamePlay::Instance()->CellAt(rowID, colID);
    return cell && cell->placeBlock == this ? cell : nullptr;
}

void Block::StopFighting() {
    tween::Kill(Owner());
    blockCol->SetEnabled(false);
    atkHandler->ResetBlockAttack();
}

void Block::SetEnemyBlock() {
    StopFighting();
    blkState = BlockState::Idle;
}

void Block::BreakBlock() {
    if (isPooled_) return;
    StopFighting();
    isDie = isCheckDie = true;
    atkStatus.hp = 0;
    hpBar_->Reset();
    // The cell is emptied before the spawn manager is told. Cell() gives null afterwards, so the
    // later ReturnBlock spares a block that has moved in meanwhile.
    if (BoardCell* cell = Cell()) {
        cell->ClearCell();
        BlockSpawnManager::Instance()->CheckFreedCells();
    }
}

void Block::DestroyBlock() {
    // The test is on isCheckDie because OnDamaged has already set isDie by the time it gets here.
    if (isPooled_ || isCheckDie) return;
    BreakBlock();
    blockObj->SetActive(false);
    StartRoutine(DestroyCoro());
}

Routine Block::DestroyCoro() {
    BoardEffects::Play(BoardEffects::kCrumble, defaultStatus.attNum, Owner().Position());
    co_await WaitForSeconds(kCrumbleSeconds);
    PlaySound(SfxType::BlockDestroy);
    ReturnBlock();
}

void Block::ReturnBlock() {
    if (isPooled_) return;
    isPooled_ = true;
    if (BoardCell* cell = Cell()) cell->ClearCell();
    ResetBlock();
    BlockSpawnManager::Instance()->ReturnBlock(defaultStatus.attNum, *this);
}

void Block::ResetBlock() {
    StopFighting();
    buffHandler->ResetBuffEffect();
    hpBar_->Reset();
    Owner().Recycle();
    blockObj->SetLocalScale(1).SetActive(true);
    view->tint = kWhite;
    view->flash = 0;
    isDie = isCheckDie = false;
    blkState = BlockState::Idle;
}

void Block::OnDamaged(float damage, int attackerAtt, bool /*isCri*/) {
    // CanAttackTarget() stays true for a matched block, so that state needs its own test.
    if (!CanAttackTarget() || blkState == BlockState::Match) return;
    if (atkStatus.CheckAvoidance()) return Log::Debug("블록 회피 성공");

    const float loss = atkStatus.defAverage * damage * PuzzleManager::CheckSynastry(attackerAtt, defaultStatus.attNum);
    // Factors of 0.5, 40 and 1 cost 20 points. A product of zero or less costs 1, but a small
    // positive one such as 0.4 is taken as it is.
    atkStatus.hp -= loss > 0 ? loss : 1;
    hpBar_->ShowHit(atkStatus.hp / defaultStatus.hp);
    view->Blink();
    BoardEffects::Play(BoardEffects::kChip, defaultStatus.attNum, Owner().Position());
    isDie = atkStatus.hp <= 0;
    CheckDie();
}

void Block::CheckDie() {
    if (isDie) DestroyBlock();
}

}  // namespace gridhold
