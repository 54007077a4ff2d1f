/*
 * Runs the board: drags a shape from its spawner, tests and highlights the cells under it, and
 * places its blocks. Pointer down picks the spawner, the start of the drag lifts the shape, and
 * each move refreshes highlightingCells. Pointer up either sends the shape back or hands it to
 * PlaceBlockCoro, which lands the blocks one after another and then has the board checked.
 * currentSpawner, currentBlockInfo and highlightingCells describe the one drag under way and are
 * cleared together. highlightingCells follows the order of the shape's blocks, and placing pairs
 * the two by index.
 */
#include "puzzle/board/game_play.h"

#include "battle/effects/effect_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "foundation/services/sound_manager.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/board_effects.h"
#include "puzzle/board/line_preview.h"
#include "puzzle/board/shape_info.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/layers.h"
#include "puzzle/lines/match_attack.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/shape_block_spawner.h"
#include "puzzle/tutorial/puzzle_tuto_manager.h"

namespace gridhold {
namespace {

using PuzzleState = PuzzleManager::PuzzleState;

constexpr float kPointerDepth = 20;
// From its slot: above the board, and clear of the finger.
const Vec3 kLift{0, 2, 2};
constexpr float kLiftedScale = 0.8f;
constexpr float kPressedScale = 1.12f;
constexpr float kPlaceSeconds = 0.1f;
constexpr float kDustSeconds = 0.5f;
const Vec3 kLandingSquash{0.16f, -0.3f, 0.16f};
constexpr float kNoMoveSeconds = 3;

bool AcceptsDrags() { return PuzzleManager::Instance()->GameState() == PuzzleState::Start; }

Vec3 PointerInWorld(const ui::PointerEvent& event) {
    return Camera::Main()->ScreenToWorldPoint(event.screenPosition, kPointerDepth);
}

// The shape runs ahead of the finger, the more so the farther up that is, so a thumb reaches the top row.
float DepthFactor(float pointerZ) { return pointerZ > -3.5f ? 2 : pointerZ > -6 ? 1.5f : 1.2f; }

Vec3 StandingPoint(const BoardCell& cell) { return {cell.Position().x, Block::kStandingHeight, cell.Position().z}; }

void Land(Block& block) {
    const Vec3 position = block.Owner().Position();
    PlaySound(SfxType::PlaceBlock);
    block.PlacedBlock();
    EffectManager::Instance()->PlayEffect(position, EffectType::DustEffect, kDustSeconds);
    BoardEffects::Play(BoardEffects::kLanding, block.defaultStatus.attNum, position);
    tween::PunchScale(*block.blockObj, kLandingSquash, 0.28f, 7);
}

}  // namespace

GamePlay::GamePlay()
    : _Pool({.create = [this]() -> MatchAttack& { return MatchAttack::Create(*effectParent, _Pool); }}) {}

BoardCell* GamePlay::CellAt(int row, int col) const {
    const bool inside = row >= 0 && row < kBoardSide && col >= 0 && col < kBoardSide;
    // The grid runs row by row: with 8 cells a side, row 2, column 3 is index 19. Off the board,
    // or before the grid is filled, the result is null.
    return inside && !boardGrid.empty() ? boardGrid[row * kBoardSide + col] : nullptr;
}

BoardLine GamePlay::CellsOf(LineDirection direction, int index) const {
    BoardLine line;
    line.reserve(kBoardSide);
    for (int i = 0; i < kBoardSide; ++i) {
        // Null cells are left out, so an index off the board gives an empty line.
        if (BoardCell* cell = direction == LineDirection::Row ? CellAt(index, i) : CellAt(i, index)) {
            line.push_back(cell);
        }
    }
    return line;
}

// ---- Whether a shape fits

BoardCell* GamePlay::TargetCell(const BoardCell& anchor, const ShapeInfo& shape, const ShapeBlock& part) const {
    // The anchor is the cell under the part at the start offset. With the anchor at 4, 4 and an
    // offset of 1, 1, the part at 0, 2 lands on 3, 5. startOffsetX goes with rows and startOffsetY
    // with columns.
    return CellAt(anchor.rowID + part.rowID - shape.startOffsetX, anchor.colID + part.columnID - shape.startOffsetY);
}

bool GamePlay::CheckShapeCanPlace(const BoardCell& placingCell, const ShapeInfo& shape) const {
    return std::ranges::all_of(shape.ShapeBlocks, [&](const ShapeBlock& part) {
        BoardCell* cell = TargetCell(placingCell, shape, part);
        // CanPlace() also stores its result in the cell. The search stops at the first misfit, so
        // later cells keep their earlier result.
        return cell && cell->CanPlace();
    });
}

bool GamePlay::CanPlaceBlock(const BoardCell& anchor) {
    // The old highlight goes first, so that a failed test leaves nothing lit and nothing to drop
    // on.
    StopHighlightingBoard();
    if (!CheckShapeCanPlace(anchor, *currentBlockInfo)) return false;
    for (const ShapeBlock& part : currentBlockInfo->ShapeBlocks) {
        highlightingCells.push_back(TargetCell(anchor, *currentBlockInfo, part));
    }
    SetHighLightBoard();
    return true;
}

void GamePlay::SetHighLightBoard() const {
    for (BoardCell* cell : highlightingCells) cell->SetHighlighting();
    linePreview->Show(highlightingCells);
}

// A monster or an obstacle may have come, or a lock may have taken a cell, since the finger last moved.
bool GamePlay::ReCheckCanPlaceBlock() const {
    // The count fails when nothing is highlighted, or when a lock has taken a cell out of the
    // list.
    return currentBlockInfo && highlightingCells.size() == currentBlockInfo->ShapeBlocks.size() &&
           std::ranges::all_of(highlightingCells, &BoardCell::CanPlace);
}

void GamePlay::StopHighlightingBoard() {
    if (highlightingCells.empty()) return;
    for (BoardCell* cell : highlightingCells) cell->StopHighlighting();
    highlightingCells.clear();
    linePreview->Show({});
}

void GamePlay::RemoveHighlightingCell(const BoardCell& cell) {
    // The other cells stay lit, but the preview goes, since the shape no longer fits there.
    if (std::erase(highlightingCells, &cell) > 0) linePreview->Show({});
}

void GamePlay::LockLine(LineDirection direction, int index, float time) {
    const BoardLine line = CellsOf(direction, index);
    for (BoardCell* cell : line) cell->UnableHighlighting();
    // The line is captured by value because the timer outlives this call. Cells that show another
    // look by then, such as a highlight, keep it.
    tween::After(Owner(), time, [line] {
        for (BoardCell* cell : line) {
            cell->CanPlace();
            if (cell->CurrentLook() == BoardCell::Look::Unable) cell->StopHighlighting();
        }
    });
}

void GamePlay::CheckOneBlockSpawnerCanBlocksPaced(ShapeBlockSpawner& spawner) const {
    const auto fitsAt = [&](const BoardCell* cell) { return CheckShapeCanPlace(*cell, *spawner.shapeBlock); };
    // Every cell is tried as the anchor, and one fit is enough to unlock the spawner.
    if (std::ranges::any_of(boardGrid, fitsAt)) {
        spawner.UnLockSpawner();
    } else {
        spawner.LockSpawner();
    }
}

void GamePlay::OnUnableToPlaceShape() const {
    PuzzleManager& stage = *PuzzleManager::Instance();
    // Once the state is Unable, further calls do nothing, so the narration isn't started again.
    if (stage.HasEnded() || stage.PlayState() == PuzzleState::Unable) return;
    stage.SetGameState(PuzzleState::Unable);
    PuzzleUIManager::Instance()->ShowPuzzleNarPanel(PuzzleUIManager::kNoMoveNarration);
    PuzzleUIManager::Instance()->ShowWarningPanel(true, kNoMoveSeconds);
}

// ---- Dragging

void GamePlay::OnPointerDown(const ui::PointerEvent& event) {
    // A drag under way keeps its spawner; a second press is ignored until it ends.
    if (!AcceptsDrags() || currentSpawner) return;
    const Camera& camera = *Camera::Main();
    const auto hit =
        Physics::Raycast(camera.ScreenPointToRay(event.screenPosition), camera.farPlane, MaskOf(Layer::kBlockSpawner));
    auto* spawner = hit ? hit->collider->Owner().Get<ShapeBlockSpawner>() : nullptr;
    if (!spawner || spawner->spawnerState != ShapeBlockSpawner::SpawnerState::Fill) return;

    StopHighlightingBoard();
    currentSpawner = spawner;
    Object& shape = spawner->shapeBlock->Owner();
    tween::Kill(shape);
    // currentBlockInfo stays null until the drag begins, so a mere tap fails the check on release
    // and the shape goes back.
    shape.SetLocalPosition(Vec3{0}).SetLocalScale(kPressedScale);
}

void GamePlay::OnBeginDrag(const ui::PointerEvent& event) {
    if (!AcceptsDrags() || !currentSpawner) return;
    firstPos = PointerInWorld(event);
    currentBlockInfo = currentSpawner->shapeBlock;

    const Vec3 slot = currentSpawner->Owner().Position();
    Object& shape = currentBlockInfo->Owner();
    // The parent changes first, because the position set next is local to it.
    shape.SetParent(*shapeBlockParent);
    shape.SetLocalPosition(Vec3{slot.x, 0, slot.z} + kLift).SetLocalRotation(kNoRotation).SetLocalScale(kLiftedScale);
    for (const ShapeBlock& part : currentBlockInfo->ShapeBlocks) tween::PunchScale(*part.trf, Vec3{0.2f}, 0.2f, 5);
}

void GamePlay::OnDrag(const ui::PointerEvent& event) {
    if (!AcceptsDrags() || !currentBlockInfo) return;
    const Vec3 point = PointerInWorld(event);
    // The exchange keeps this point for the next event, so the move is the step since the last
    // one.
    const Vec3 moved = point - std::exchange(firstPos, point);
    Object& shape = currentBlockInfo->Owner();
    // Sideways the shape follows one to one. With the pointer at z -4, a move of 0.5 in depth
    // carries it 0.75.
    shape.SetLocalPosition(shape.LocalPosition() + Vec3{moved.x, 0, DepthFactor(point.z) * moved.z});
    FollowShape();
}

// Works out where on the screen a finger must end for a shape from `slot` to reach `goal`, by
// replaying OnDrag in small steps.
Vec2 GamePlay::FingerForDrop(Vec3 slot, Vec3 goal) {
    constexpr float kStep = 0.05f;
    const Camera& camera = *Camera::Main();
    const Vec3 up = camera.Owner().Up();
    Vec3 finger = camera.ScreenToWorldPoint(Vec2(camera.WorldToScreenPoint(slot)), kPointerDepth);
    finger.x += goal.x - slot.x;
    // With an up.z of 0.8 and a factor of 1.5, each step carries the shape 0.06. The camera's up
    // needs a positive z, or the loop wouldn't end. A goal nearer than the lifted shape takes no
    // steps.
    for (float z = slot.z + kLift.z; z < goal.z; z += DepthFactor(finger.z) * up.z * kStep) finger += up * kStep;
    return Vec2(camera.WorldToScreenPoint(finger));
}

void GamePlay::FollowShape() {
    if (const BoardCell* anchor = currentBlockInfo ? currentBlockInfo->FindBoardGrid() : nullptr) {
        CanPlaceBlock(*anchor);
    } else {
        StopHighlightingBoard();
    }
}

void GamePlay::OnPointerUp(const ui::PointerEvent& /*event*/) {
    if (!currentSpawner) return;
    const bool isTuto = PuzzleManager::Instance()->isTuto;
    PuzzleTutoManager* tutorial = PuzzleTutoManager::Instance();
    if (!AcceptsDrags() || !ReCheckCanPlaceBlock() || (isTuto && !tutorial->CheckCanPlaceBlock(highlightingCells))) {
        // The shape goes back before the reset, which forgets the spawner.
        currentSpawner->RePlaceBlock();
        return ResetCurrentBlockData();
    }
    // Copied, because taking the shape clears the list.
    const std::vector<BoardCell*> cells = highlightingCells;
    ShapeInfo& shape = TakeCurrentShape();
    if (isTuto) tutorial->TutoChapter1();
    StartRoutine(PlaceBlockCoro(&shape, cells));
}

void GamePlay::CheckDestroyCurrentSpawner(int destroyOrder) {
    if (currentSpawner && currentSpawner->order == destroyOrder) ResetCurrentBlockData();
}

void GamePlay::ResetCurrentBlockData() {
    StopHighlightingBoard();
    currentBlockInfo = nullptr;
    currentSpawner = nullptr;
}

// ---- Placing

ShapeInfo& GamePlay::TakeCurrentShape() {
    // The shape has to be fetched while currentSpawner is still set.
    ShapeInfo& shape = currentSpawner->ReleaseBlock();
    ResetCurrentBlockData();
    return shape;
}

void GamePlay::PlaceBlock() {
    if (!ReCheckCanPlaceBlock()) return;
    const std::vector<BoardCell*> cells = highlightingCells;
    ShapeInfo& shape = TakeCurrentShape();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Block& block = *std::exchange(shape.ShapeBlocks[i].block, nullptr);
        cells[i]->PlaceBlock(block);
        block.Owner().SetParent(*blockParent);
        block.Owner().SetPosition(StandingPoint(*cells[i]));
        tween::Scale(block.Owner(), 1, kPlaceSeconds);
    }
    shape.Dissolve();
}

Routine GamePlay::PlaceBlockCoro(ShapeInfo* shape, std::vector<BoardCell*> cells) {
    ++settling_;
    for (BoardCell* cell : cells) {
        // Reserving the whole set up front keeps another shape from taking a cell while the
        // earlier blocks land. A shape of four needs about 0.4 seconds.
        cell->isReserved = true;
        cell->SetHighlighting();
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The shape lets go of the block here, before it is dissolved.
        Block& block = *std::exchange(shape->ShapeBlocks[i].block, nullptr);
        cells[i]->PlaceBlock(block);
        PlaceSequence(block, *cells[i]);
        co_await WaitForSeconds(kPlaceSeconds);
        cells[i]->StopHighlighting();
    }
    shape->Dissolve();
    // The last wait is as long as the last block's flight, so a further frame lets its landing run
    // before the board is checked.
    co_await NextFrame();
    --settling_;
    CheckBoardStatus(cells);
}

void GamePlay::PlaceSequence(Block& block, const BoardCell& cell) const {
    Object& object = block.Owner();
    object.SetParent(*blockParent);
    tween::Scale(object, 1, kPlaceSeconds).SetEase(Ease::InExpo);
    // The block stays Idle, and so can't be hit, until Land runs at the end of the move, though
    // its cell already counts as filled.
    tween::Move(object, StandingPoint(cell), kPlaceSeconds).SetEase(Ease::InExpo).OnComplete([&block] { Land(block); });
}

}  // namespace gridhold
