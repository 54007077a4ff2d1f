/*
 * Turns touches on an inventory tile into actions through three states. A press moves it from None
 * to Choice, and a release in Choice opens its information or, while the screen has a chooser,
 * toggles its selection. Lift puts it in Off, where presses are ignored and drags move it, until
 * PutBack returns it to the grid. SetSlot has to run before any touch, since the handlers use the
 * screen and card that it stores.
 */
#include "lobby/collection/collection_slot.h"

#include "engine/ui/ui.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/cards.h"
#include "lobby/collection/collection_screen.h"
#include "lobby/widgets/tile_motion.h"

namespace gridhold {
namespace {

constexpr float kLiftedScale = 1.3f;

}  // namespace

ui::Node CollectionSlot::Layout() { return ui::Box(theme::Card()).Size(theme::kGridCardSize); }

void CollectionSlot::SetSlot(Collectible shown, CollectionScreen& owner, int position) {
    data = std::move(shown);
    screen_ = &owner;
    order = position;
    card_ = Owner().GetInChildren<theme::GradeCard>();
    UpdateSlot();
}

void CollectionSlot::UpdateSlot() {
    Owner().name = data.ID();
    data.ShowOn(*card_);
}

void CollectionSlot::OnOffUseIcon(bool inDeck) {
    isUse = inDeck;
    card_->useIcon->SetActive(inDeck);
}

void CollectionSlot::SelectSlot() {
    SlotChooser& chooser = *screen_->chooser;
    // Only a new selection can be refused. With 3 of 3 chosen a further tile does nothing, while a
    // tap on a chosen one still frees its place.
    if (!isSelect && !chooser.CanSelect()) return;
    theme::PlayClick();
    ActiveSelectImage();
    // The flag has just been flipped, so true here means newly chosen.
    if (isSelect) {
        chooser.Select(*this);
    } else {
        chooser.Deselect(*this);
    }
}

void CollectionSlot::ActiveSelectImage() {
    isSelect = !isSelect;
    card_->selectObj->SetActive(isSelect);
}

void CollectionSlot::Lift(Object& holder) {
    state = SlotState::Off;
    Owner().SetParent(holder, Object::Keep::Local);
    Owner().SetLocalPosition(Vec3(0));
    PressScale(Owner(), kLiftedScale);
}

void CollectionSlot::PutBack(Object& grid) {
    state = SlotState::None;
    // A tween still running on the tile could overwrite the scale that is set below.
    tween::Kill(Owner());
    Owner().SetParent(grid, Object::Keep::Local);
    Owner().SetLocalScale(1).SetSiblingIndex(order);
    // OnBeginDrag turns touches off for a lifted tile, so one put back in mid-drag would otherwise
    // stay deaf to taps.
    card_->cardBg->SetCatchesTouches(true);
}

void CollectionSlot::OnPointerDown(const ui::PointerEvent&) {
    if (state == SlotState::Off) return;
    state = SlotState::Choice;
    PressScale(Owner(), pressedScale_);
}

void CollectionSlot::OnPointerUp(const ui::PointerEvent&) {
    if (state == SlotState::Off) {
        // Let go without being placed, the tile returns to the origin of its holder, ready for
        // another drag.
        Owner().SetLocalPosition(Vec3(0));
        card_->cardBg->SetCatchesTouches(true);
    } else if (state == SlotState::Choice) {
        Relax();
        if (screen_->chooser) return SelectSlot();
        screen_->OpenInformation(*this);
    }
}

void CollectionSlot::OnClickCancelled() {
    // Back in None, the tile ignores the release that follows, so a cancelled press opens and
    // chooses nothing.
    if (state == SlotState::Choice) Relax();
}

void CollectionSlot::OnDragPossible(const ui::PointerEvent& event) {
    if (ui::DragHandler* list = List()) list->OnDragPossible(event);
}

void CollectionSlot::OnBeginDrag(const ui::PointerEvent& event) {
    // Or the tile under the finger would hide the deck place from its own drop.
    if (state == SlotState::Off) card_->cardBg->SetCatchesTouches(false);
    if (ui::DragHandler* list = List()) list->OnBeginDrag(event);
}

void CollectionSlot::OnDrag(const ui::PointerEvent& event) {
    if (state == SlotState::Off) ui::RectOf(*this).SetCanvasPosition(event.position);
    if (ui::DragHandler* list = List()) list->OnDrag(event);
}

void CollectionSlot::OnEndDrag(const ui::PointerEvent& event) {
    if (ui::DragHandler* list = List()) list->OnEndDrag(event);
}

void CollectionSlot::Relax() {
    state = SlotState::None;
    PressScale(Owner(), 1);
}

// There is none around a lifted tile.
ui::DragHandler* CollectionSlot::List() const { return Owner().GetInParents<ui::ScrollView>(); }

}  // namespace gridhold
