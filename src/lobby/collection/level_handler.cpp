/*
 * Runs the level-up popup as a preview over real values. Opening it fills the Have row from the
 * player's items; using or taking back an item moves counts between the Have and Use rows, and
 * UpdatePreview then works out the level and experience they would give. Confirming consumes the
 * Use row, reports the result through the callback and makes the preview the new starting point.
 * Tiles that leave a row go into a pool for reuse, so the lists hold plain pointers to tiles that
 * live on.
 */
#include "lobby/collection/level_handler.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/ui/ui.h"
#include "foundation/data/constants.h"
#include "foundation/data/content.h"
#include "foundation/store/data_manager.h"
#include "lobby/collection/exp_item_slot.h"
#include "lobby/collection/flourishes.h"

namespace gridhold {
namespace {

// Returns null when the row has no tile for the item. A row holds at most one tile per item, so
// the first match is the one.
ExpItemSlot* SlotOf(const std::vector<ExpItemSlot*>& slots, int itemID) {
    const auto found = std::ranges::find(slots, itemID, &ExpItemSlot::itemID);
    return found == slots.end() ? nullptr : *found;
}

// The upper level is left out: from 5 to 8 adds the needs of 5, 6 and 7. Equal or reversed levels
// give 0.
std::int64_t ExpBetween(int fromLevel, int toLevel) {
    std::int64_t sum = 0;
    for (int level = fromLevel; level < toLevel; ++level) sum += DataManager::GetLevelMaxExp(level);
    return sum;
}

}  // namespace

void LevelHandler::OpenLevelUpPop(int level, int maxLevel, int exp, UpdateCallBack updateSlotInfo) {
    // Reset comes first because it clears the levels and the callback that are set next, and
    // empties rows left from an earlier opening.
    Reset();
    curLevel = level;
    curExp = exp;
    uiMaxLevel = maxLevel;
    UpdateSlotInfo = std::move(updateSlotInfo);
    // Only the top grade has the highest cap.
    capHint->SetActive(maxLevel < CONSTANTS::maxLevelList[CONSTANTS::maxGradeNum]);

    // The experience items must have consecutive ids, and walking them upwards is what puts the
    // Have row in id order.
    for (int itemID = ItemId::kExpSmall; itemID <= ItemId::kExpHuge; ++itemID) {
        const int count = DataManager::Instance()->myPlayData.ItemCount(itemID);
        if (count <= 0) continue;
        expItemList.push_back(&TakeSlot(*haveItemSlotRect));
        expItemList.back()->SetExpItemInfo(*Content().itemConfig.GetItemData(itemID), count,
                                           ExpItemSlot::SlotType::Have, true, Bind(*this, &LevelHandler::UseExpItem),
                                           nullptr);
    }
    UpdatePreview();
    Owner().SetActive(true);
}

void LevelHandler::CloseLevelUpPop() {
    Reset();
    Owner().SetActive(false);
}

// The callback goes too, so confirming is valid only between opening and closing. Items in the Use
// row were never consumed, so dropping them costs the player nothing.
void LevelHandler::Reset() {
    ReturnSlots(expItemList);
    ClearUseItemSlot();
    curLevel = curExp = uiLevel = uiExp = uiMaxLevel = 0;
    UpdateSlotInfo = nullptr;
}

ExpItemSlot& LevelHandler::TakeSlot(Object& row) {
    if (emptySlotList.empty()) return ui::Build<ExpItemSlot>(row, ExpItemSlot::Layout);
    ExpItemSlot& slot = *emptySlotList.back();
    emptySlotList.pop_back();
    // A row shows its tiles in the order they were taken, and one back from the pool may still stand where it stood.
    slot.Owner().SetParent(row, Object::Keep::Local);
    slot.Owner().SetAsLastSibling();
    slot.Owner().SetActive(true);
    return slot;
}

void LevelHandler::ReturnSlots(std::vector<ExpItemSlot*>& slots) {
    // The exchange empties the caller's list before the tiles are reset, so the row no longer
    // lists a tile that is already back in the pool.
    for (ExpItemSlot* slot : std::exchange(slots, {})) {
        slot->ResetSlot();
        emptySlotList.push_back(slot);
    }
}

ExpItemSlot& LevelHandler::SetUseItemSlot(int itemID) {
    // The tile starts with a count of 0, and AddToUseRow adds the real amount right afterwards.
    ExpItemSlot& slot = *useItemList.emplace_back(&TakeSlot(*useItemSlotRect));
    slot.SetExpItemInfo(*Content().itemConfig.GetItemData(itemID), 0, ExpItemSlot::SlotType::Use, false, nullptr,
                        Bind(*this, &LevelHandler::CancleExpItem));
    return slot;
}

void LevelHandler::AddToUseRow(int itemID, int count) {
    ExpItemSlot* slot = SlotOf(useItemList, itemID);
    if (!slot) slot = &SetUseItemSlot(itemID);
    slot->SetItemCount(slot->ItemCount() + count);
}

void LevelHandler::UseExpItem(int /*exp*/, int itemID) {
    AddToUseRow(itemID, 1);
    UpdatePreview();
}

void LevelHandler::CancleExpItem(int /*exp*/, int itemID) {
    // The Have tile is sure to exist: Use tiles come from Have tiles, and those stay listed at a
    // count of 0 until Reset.
    ExpItemSlot& have = *SlotOf(expItemList, itemID);
    have.SetItemCount(have.ItemCount() + 1);
    if (ExpItemSlot* use = SlotOf(useItemList, itemID); use->ItemCount() <= 0) {
        std::erase(useItemList, use);
        use->ResetSlot();
        emptySlotList.push_back(use);
    }
    UpdatePreview();
}

void LevelHandler::UseItemsUpTo(int level) {
    if (uiLevel >= uiMaxLevel) return;
    for (ExpItemSlot* have : expItemList) {
        // Measured again for each tile, from the real level and less what is already in the Use
        // row, so earlier picks are counted.
        const std::int64_t missing = ExpBetween(curLevel, level) - curExp - UsedExp();
        if (missing <= 0) break;
        // Rounds up so that the last item covers the rest. With 250 missing, two items of 100 and
        // some of 500, it takes min(2, 249 / 100 + 1 = 3) = 2, then 50 are missing and 49 / 500 +
        // 1 = 1 of the larger. If the items run out first, those taken stay in the Use row.
        const auto count = static_cast<int>(std::min<std::int64_t>(have->ItemCount(), (missing - 1) / have->exp + 1));
        if (count == 0) continue;
        have->SetItemCount(have->ItemCount() - count);
        AddToUseRow(have->itemID, count);
    }
    UpdatePreview();
}

void LevelHandler::OnClickAutoDownButton() {
    const int start = uiLevel;
    if (start <= curLevel) return;
    while (!useItemList.empty()) {
        ExpItemSlot& last = *useItemList.back();
        // Once a level is lost, items keep coming back while they fit in the leftover experience.
        // At leftover 150 with items of 100, one more returns and leaves 50, and the next would
        // cost another level, so the loop stops. At the real level it does not stop, and the Use
        // row is emptied.
        const bool wouldDropAnother = uiLevel < start && last.exp > uiExp;
        if (wouldDropAnother && uiLevel > curLevel) break;
        last.CancelUseExpItem();
    }
}

void LevelHandler::OnClickAutoChoiceButton() { autoChoiceField->SetActive(!autoChoiceField->IsActiveSelf()); }

void LevelHandler::OnClickLevelUpButton() {
    std::vector<ItemData> used;
    for (const ExpItemSlot* slot : useItemList) used.push_back({slot->itemID, slot->ItemCount()});
    DataManager::Instance()->ConsumeItemList(used);
    UpdateSlotInfo(uiLevel, uiExp);
    // This must precede the assignment below, which makes the two levels equal.
    if (uiLevel > curLevel) Celebrate(*levelMedal);

    curLevel = uiLevel;
    curExp = uiExp;
    ClearUseItemSlot();
    UpdatePreview();
    // This must follow UpdatePreview, which sets the button's state itself.
    levelUpBtn->SetInteractable(false);
}

std::int64_t LevelHandler::UsedExp() const {
    std::int64_t sum = 0;
    // Widened before multiplying, because a large stack could exceed an int.
    for (const ExpItemSlot* slot : useItemList) sum += std::int64_t{slot->exp} * slot->ItemCount();
    return sum;
}

// Worked out anew from the Use row each time, so that taking items back undoes exactly what using them did, the
// experience beyond the highest level included.
void LevelHandler::UpdatePreview() {
    std::int64_t exp = curExp + UsedExp();
    uiLevel = curLevel;
    // Meeting a need exactly gains the level. With 80 at level 5, 300 used and needs of 100 and
    // 200, 380 becomes 280 at level 6 and 80 at level 7. An empty Use row leaves the real level as
    // it is.
    while (!useItemList.empty() && uiLevel < uiMaxLevel && exp >= DataManager::GetLevelMaxExp(uiLevel)) {
        exp -= DataManager::GetLevelMaxExp(uiLevel++);
    }
    // At the highest level the surplus is dropped and 0 is reported. Below it, what remains is
    // less than one level's need or is curExp itself, so it fits an int.
    uiExp = uiLevel < uiMaxLevel ? static_cast<int>(exp) : 0;
    ShowPreview();
}

void LevelHandler::ShowPreview() {
    const bool canLevelUp = uiLevel < uiMaxLevel;
    const int need = DataManager::GetLevelMaxExp(uiLevel);
    levelUpTMP->SetText(std::to_string(uiLevel));
    gainTMP->SetText(uiLevel > curLevel ? fmt::format("+{}", uiLevel - curLevel) : "");
    maxLevelTMP->SetText(fmt::format("MAX {}", uiMaxLevel));
    expSlider->SetRange(0, static_cast<float>(need));
    // At the cap uiExp is 0, so the full need is used instead to draw a filled bar.
    expSlider->SetValue(static_cast<float>(canLevelUp ? uiExp : need));
    expTMP->SetText(canLevelUp ? GroupedText(uiExp) + "/" + GroupedText(need) : "MAX");

    for (ExpItemSlot* have : expItemList) have->SetCanUse(canLevelUp);
    levelUpBtn->SetInteractable(!useItemList.empty() || (canLevelUp && uiExp >= need));
    useHint->SetActive(useItemList.empty());
    haveHint->SetActive(expItemList.empty());
}

}  // namespace gridhold
