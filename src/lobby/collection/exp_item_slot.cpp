/*
 * Runs one stack of experience items as a tile that gives up one item per tap. SetExpItemInfo
 * fills it and stores two callbacks; a release of the pointer then lowers the count and reports
 * the item's experience and id to the callback that suits the slot type. The tile changes only its
 * own count, so moving the item to another stack is up to the callback.
 */
#include "lobby/collection/exp_item_slot.h"

#include <fmt/format.h>

#include "foundation/data/configs.h"
#include "foundation/widgets/item_slot.h"
#include "foundation/widgets/widgets.h"
#include "lobby/widgets/tile_motion.h"

namespace gridhold {
namespace {

constexpr float kPressSeconds = 0.3f;
constexpr float kUnusableAlpha = 0.45f;

}  // namespace

void ExpItemSlot::SetExpItemInfo(const Item& item, int count, SlotType type, bool usable, ClickCallback onUseItem,
                                 ClickCallback onCancleItem) {
    itemID = item.id;
    exp = item.value;
    slotType = type;
    canUse = usable;
    OnUseItem = std::move(onUseItem);
    OnCancleItem = std::move(onCancleItem);

    Owner().name = fmt::format("{}{}", type == SlotType::Have ? "Have" : "Use", itemID);
    expInfoText->SetText(fmt::format("EXP {}", exp));
    expItemImage->SetPicture(item.itemIcon);
    slotImage->SetPicture(theme::Painted("tile", ItemTone(itemID)));
    slotImage->Owner().SetActive(type == SlotType::Have);
    // Comes last, since it redraws the look from the type and usability set above.
    SetItemCount(count);
}

// With the count at 0, both tap methods return before they reach the emptied callbacks.
void ExpItemSlot::ResetSlot() {
    exp = itemCount = 0;
    OnUseItem = OnCancleItem = nullptr;
    Owner().SetActive(false);
}

void ExpItemSlot::SetItemCount(int count) {
    itemCount = count;
    itemCountText->SetText(std::to_string(count));
    RefreshLook();
}

void ExpItemSlot::SetCanUse(bool usable) {
    canUse = usable;
    RefreshLook();
}

// Follows the guards of the two tap methods: a Use tile with items stays bright even when `canUse`
// is false, as items can still be taken back.
void ExpItemSlot::RefreshLook() {
    const bool answers = itemCount > 0 && (canUse || slotType == SlotType::Use);
    Owner().Get<ui::Group>()->SetAlpha(answers ? 1 : kUnusableAlpha);
}

// Each calls a copy of its callback, which may reset this very tile.
void ExpItemSlot::UseExpItem() {
    if (!canUse || itemCount <= 0) return;
    // The count drops before the call, so the callback finds it up to date and a count that it
    // sets is not overwritten.
    SetItemCount(itemCount - 1);
    ClickCallback{OnUseItem}(exp, itemID);
}

void ExpItemSlot::CancelUseExpItem() {
    if (itemCount <= 0) return;
    SetItemCount(itemCount - 1);
    ClickCallback{OnCancleItem}(exp, itemID);
}

void ExpItemSlot::OnPointerDown(const ui::PointerEvent&) { PressScale(Owner(), kPressedScale, kPressSeconds); }

void ExpItemSlot::OnPointerUp(const ui::PointerEvent&) {
    PressScale(Owner(), 1, kPressSeconds);
    theme::PlayClick();
    slotType == SlotType::Have ? UseExpItem() : CancelUseExpItem();
}

}  // namespace gridhold
