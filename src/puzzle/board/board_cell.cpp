/*
 * Keeps what occupies one cell and shows its state on an overlay. PlaceBlock ties block and cell
 * to each other. An enemy foot on the trigger sets isEnemy and starts a routine that looks every
 * frame until the feet are gone, and IsFree counts the cell as occupied for that long.
 */
#include "puzzle/board/board_cell.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/world_sprite.h"
#include "engine/tween/tween.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/game_play.h"
#include "puzzle/layers.h"

namespace gridhold {
namespace {

// Thin, so that level shots fly over it, and narrow, so that what walks down one lane leaves the next alone.
const Vec3 kTriggerSize{0.8f, 0.2f, 0.8f};
const Vec3 kStandingReach{0.5f};
constexpr float kOverlayHeight = 0.06f;
constexpr float kPulseSeconds = 0.45f;

const char* PictureOf(BoardCell::Look look) {
    switch (look) {
        case BoardCell::Look::Highlighted: return "cell_highlight";
        case BoardCell::Look::Unable: return "cell_unable";
        case BoardCell::Look::Designated: return "cell_designated";
        case BoardCell::Look::Plain: break;
    }
    return "";
}

}  // namespace

BoardCell& BoardCell::Build(Object& root, int row, int col) {
    root.tag = Tag::kBoardCell;
    root.layer = Layer::kBoardGrid;
    root.Add<BoxCollider>(kTriggerSize);
    BoardCell& cell = root.Add<BoardCell>(row, col);
    cell.overlay_ = &root.AddChild("Overlay").SetLocalPosition(kUp * kOverlayHeight).Add<WorldSprite>();
    return cell;
}

void BoardCell::PlaceBlock(Block& block) {
    // A second block is logged and still takes the cell; the first one's Cell() gives null from
    // then on.
    if (placeBlock && placeBlock != &block) Log::Error("{} was given a second block", Owner().name);
    placeBlock = &block;
    isReserved = false;
    block.rowID = rowID;
    block.colID = colID;
    block.Owner().name = fmt::format("Block_{}-{}", rowID, colID);
}

void BoardCell::UnableHighlighting() {
    canPlace = false;
    // Out of the list, the cell keeps its new look when the drag's highlight is cleared, and the
    // shape over it can't be dropped, as a cell is now missing.
    GamePlay::Instance()->RemoveHighlightingCell(*this);
    Show(Look::Unable);
}

void BoardCell::Show(Look look) {
    // Showing the same look again leaves a running pulse undisturbed.
    if (look == look_) return;
    look_ = look;
    overlay_->picture = PictureOf(look);

    Object& overlay = overlay_->Owner();
    // The pulse must end before the scale is reset, or it would go on changing it.
    tween::Kill(overlay);
    overlay.SetLocalScale(1);
    if (look != Look::Designated) return;
    tween::Scale(overlay, 0.86f, kPulseSeconds).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
}

void BoardCell::OnContactEnter(Collider& other) {
    // One routine serves the whole visit, however many feet follow the first.
    if (isEnemy || !other.HasTag(Tag::kEnemyFoot)) return;
    isEnemy = true;
    StartRoutine(CheckCollider());
}

Routine BoardCell::CheckCollider() {
    canPlace = false;
    while (isEnemy) {
        co_await NextFrame();
        CheckMonster();
    }
}

void BoardCell::CheckMonster() {
    // Asks what stands here now, so a foot that vanishes without leaving the trigger frees the
    // cell too.
    isEnemy = !Physics::OverlapBox(Position(), kStandingReach, kNoRotation, MaskOf(Layer::kFoot)).empty();
}

}  // namespace gridhold
