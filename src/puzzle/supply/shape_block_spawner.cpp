/*
 * Runs one slot: builds its objects, takes a shape in, gives it up to the board or throws it away,
 * and breaks down under damage. SpawnBlock leads to Fill, ReleaseBlock to Empty, and the no-move
 * test switches between Fill and Lock. Damage first plays the tray's breakage and then checks for
 * death. DestroySpawner ends the slot, lets the supply refill and reports the loss to the player's
 * side.
 */
#include "puzzle/supply/shape_block_spawner.h"

#include "battle/effects/destroy_effect.h"
#include "battle/player_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/world_sprite.h"
#include "engine/tween/tween.h"
#include "foundation/data/configs.h"
#include "puzzle/blocks/hit_bar.h"
#include "puzzle/board/game_play.h"
#include "puzzle/board/shape_info.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/layers.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {
namespace {

// The slots meet edge to edge, so that no finger and no enemy slips between two.
const Vec3 kColliderSize{2.34f, 1, 2};
const Vec3 kMiddle{0, 0.5f, 0};
const Vec3 kShapePlace{0, 0.74f, -0.07f};
// A shape stands above its tray, so toward the screen's edges it is moved inward to be seen in the middle of it.
constexpr float kParallax = 0.02f;
const Vec3 kBarPlace{0, 0.3f, -0.92f};
const Vec2 kBarSize{170, 24};
const Vec2 kLockSize{0.85f, 0.85f};
constexpr Color kLockedTint = Color::Hex(0x77719c);

constexpr float kPopSeconds = 0.25f;
constexpr float kPopStagger = 0.04f;
constexpr float kReturnSeconds = 0.14f;

constexpr float kCrackedShare = 0.7f;
constexpr float kCrumblingShare = 0.4f;
constexpr float kPiecesFallSeconds = 1;
constexpr float kShakeSeconds = 0.2f;

// As large as the tray's well allows.
float ScaleInTray(const ShapeBlockResource& shape) {
    // A shape 4 wide and 1 high gets 1.78 / 4 = 0.445; a 2 by 2 shape could have 0.75 but is held
    // to 0.57.
    return std::min({0.57f, 1.78f / static_cast<float>(shape.cols), 1.5f / static_cast<float>(shape.rows)});
}

}  // namespace

ShapeBlockSpawner& ShapeBlockSpawner::Build(Object& root, int slotOrder) {
    root.tag = Tag::kBlockSpawner;
    root.layer = Layer::kBlockSpawner;
    root.Add<BoxCollider>(kColliderSize, kMiddle);

    ShapeBlockSpawner& slot = root.Add<ShapeBlockSpawner>(slotOrder);
    slot.spawnerDestroy = &BuildBreakableTray(root);
    // The position is read once, so the root must already stand in its place. At x = 5 the shape
    // moves 0.1 to the left, at x = -5 as far to the right.
    const Vec3 shapePlace = kShapePlace - kRight * (root.Position().x * kParallax);
    slot.spawner = &root.AddChild("Holder").SetLocalPosition(shapePlace);
    slot.damagedPos = &root.AddChild("DamagedPos").SetLocalPosition(kMiddle);
    slot.hpBar = &HitBar::Create(root, kBarPlace, kBarSize);
    slot.lockIcon = &root.AddChild("Lock").SetLocalPosition(shapePlace);
    slot.lockIcon->Add<WorldSprite>("icon_lock", kLockSize, WorldSprite::Lie::Billboard);
    slot.lockIcon->SetActive(false);
    return slot;
}

void ShapeBlockSpawner::SetBlockSpawner(int maxHp) {
    hp = curHp = maxHp;
    hpBar->Reset();
}

// The entry must have a shape; the random entry has to be resolved before it gets here. The tray's
// scale goes on the holder, which leaves the shape's own scale free to animate up to 1.
void ShapeBlockSpawner::SpawnBlock(const ShapeBlockFactory& data) {
    ReSpawnBlock();
    spawner->SetLocalScale(ScaleInTray(*data.shape));
    Object& shape = spawner->AddChild("Shape");
    shapeBlock = &shape.Add<ShapeInfo>();
    shapeBlock->CreateBlockList(*data.shape);
    shapeBlock->SetBlock(data.level, data.blockStatData, data.gradeNum);
    spawnerState = SpawnerState::Fill;

    shape.SetLocalScale(0.05f);
    // Slots pop up one after another: order 1 at once, order 3 after 0.08 seconds.
    tween::Scale(shape, 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(kPopStagger * static_cast<float>(order - 1));
}

// The goal is the holder's origin at scale 1, since the holder already carries the size for the
// tray.
void ShapeBlockSpawner::RePlaceBlock() {
    Object& shape = shapeBlock->Owner();
    shape.SetParent(*spawner);
    tween::LocalMove(shape, Vec3{0}, kReturnSeconds);
    tween::Scale(shape, 1, kReturnSeconds);
}

ShapeInfo& ShapeBlockSpawner::ReleaseBlock() {
    // Must come before the exchange, because ShowLock tints the shape through shapeBlock. For the
    // same reason the slot must hold a shape when it is released, locked or unlocked.
    ShowLock(false);
    spawnerState = SpawnerState::Empty;
    return *std::exchange(shapeBlock, nullptr);
}

void ShapeBlockSpawner::ReSpawnBlock() {
    if (!HoldsShape()) return;
    // The board hears of it while the slot still holds the shape.
    GamePlay::Instance()->CheckDestroyCurrentSpawner(order);
    ReleaseBlock().Dissolve();
}

void ShapeBlockSpawner::LockSpawner() {
    spawnerState = SpawnerState::Lock;
    ShowLock(true);
}

void ShapeBlockSpawner::UnLockSpawner() {
    spawnerState = SpawnerState::Fill;
    ShowLock(false);
}

void ShapeBlockSpawner::ShowLock(bool locked) {
    lockIcon->SetActive(locked);
    hpBar->SetPinned(locked);
    shapeBlock->Tint(locked ? kLockedTint : kWhite);
}

void ShapeBlockSpawner::OnDamaged(float damage, int /*attackerAtt*/, bool /*isCri*/) {
    if (!CanAttackTarget()) return;
    // Capping the hit at twice the full hit points keeps a huge float within what the cast to int
    // can hold. Fractions are cut off, so a hit below 1 takes nothing.
    curHp -= static_cast<int>(std::min(damage, static_cast<float>(hp) * 2));
    hpBar->ShowHit(static_cast<float>(curHp) / static_cast<float>(std::max(hp, 1)));
    CheckDestroySpawner();
    CheckDie();
}

// destroyStep keeps a stage of breakage from replaying on each hit. With 100 hit points, falling
// to 70 plays the light burst and moves step 1 to 2, falling to 40 plays the stronger one and
// moves it to 3, and reaching 0 breaks the tray completely.
void ShapeBlockSpawner::CheckDestroySpawner() {
    destroyStep = std::max(destroyStep, 1);
    const auto isDownTo = [this](float share) { return static_cast<float>(curHp) <= share * static_cast<float>(hp); };
    if (curHp <= 0) {
        Burst(1, true);
    } else if (isDownTo(kCrumblingShare) && destroyStep <= 2) {
        Burst(0.5f, false);
    } else if (isDownTo(kCrackedShare) && destroyStep == 1) {
        Burst(0.3f, false);
    }
}

void ShapeBlockSpawner::Burst(float strength, bool isComplete) {
    spawnerDestroy->ExplodeObject(kPiecesFallSeconds, isComplete);
    PuzzleUIManager::Instance()->ShakeCamera(kShakeSeconds, strength, 1);
    ++destroyStep;
}

void ShapeBlockSpawner::CheckDie() {
    // The state check keeps a slot that is already destroyed from being destroyed again.
    if (curHp <= 0 && CanAttackTarget()) DestroySpawner();
}

// The order matters. Throwing the shape away sets Empty, so Destroy has to be set after it, and
// before the refill, which would otherwise put a new shape into this slot.
void ShapeBlockSpawner::DestroySpawner() {
    curHp = 0;
    ReSpawnBlock();
    hpBar->Reset();
    spawnerState = SpawnerState::Destroy;
    BlockSpawnManager::Instance()->ReFillShapeBlockList();
    PlayerManager::Instance()->OnDamagedDestroyBlockSpawner();
}

}  // namespace gridhold
