/*
 * Lets the player pick tiles either to destroy them for rewards or to hand a limited number to a
 * callback. Open makes the popup the screen's chooser and fills it with tiles of its own, so that
 * taps come back through CanSelect, Select and Deselect. The candidates stay in slotList and the
 * picked ones in selectSlotList, and both point at tiles under slotParent. CloseDestroyPop empties
 * them and ends the choice.
 */
#include "lobby/collection/destroy_manager.h"

#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "foundation/services/language_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/widgets/labels.h"
#include "lobby/collection/collection_slot.h"
#include "lobby/collection/destroy_rewards.h"
#include "lobby/collection/sort_manager.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "lobby/widgets/destroy_result.h"

namespace gridhold {
namespace {

std::vector<std::string> OptionTitles() {
    std::vector<std::string> titles;
    // The order matters: entry 0 clears the selection, and entry n selects the grades up to n - 1.
    for (const char* key : {"ui_deselect", "ui_destory_C", "ui_destory_B", "ui_destory_A"}) {
        titles.push_back(LanguageManager::GetString(key));
    }
    return titles;
}

}  // namespace

void DestroyManager::OpenDestroy(const Slots& owned, const char* titleKey) {
    Open(CollectionScreen::UIState::Destroy, owned, titleKey);
}

void DestroyManager::OpenDestroyGradeMode(int count, const Slots& candidates, ChoiceCallback onChoice) {
    // The limit has to be set before Open, which already shows it in the count.
    maxChoiceCount = count;
    onChoice_ = std::move(onChoice);
    Open(CollectionScreen::UIState::GradeUp, candidates, "ui_select_gradeup");
}

void DestroyManager::Open(CollectionScreen::UIState purpose, const Slots& candidates, const char* titleKey) {
    screen->BeginChoice(purpose, *this);
    for (const CollectionSlot* slot : candidates) {
        // Anything used by a deck of any group is left out, so it can be neither destroyed nor
        // offered as a choice.
        if (!screen->IsInAnyDeck(slot->data.ID())) slotList.push_back(&screen->MakeSlot(slot->data, *slotParent, 0));
    }
    theme::SetKey(*titleTMP, titleKey);
    theme::SetKey(*hintTMP, IsDestroying() ? "destroy_hint" : "destroy_choice_hint");
    selectDropdown->SetOptions(OptionTitles());
    selectDropdown->Owner().SetActive(IsDestroying());
    destroyBtn->SetActive(IsDestroying());
    choiceBtn->SetActive(!IsDestroying());
    UpdateCount();

    Owner().SetActive(true);
    sortMgr->SetSortManager(slotList);
    sortMgr->ResetSort();
    scrollView->SetOffset(0);
}

void DestroyManager::CloseDestroyPop() {
    // Both lists point at these tiles, so they are emptied together with the grid.
    slotParent->DestroyChildren();
    slotList.clear();
    selectSlotList.clear();
    // Set silently, so that the reset does not run the selection handler.
    selectDropdown->SetValueSilently(0);
    onChoice_ = nullptr;
    Owner().SetActive(false);
    screen->EndChoice();
}

// Destroying has no limit, while a choice of at most 3 refuses the fourth tile.
bool DestroyManager::CanSelect() const { return IsDestroying() || std::ssize(selectSlotList) < maxChoiceCount; }

void DestroyManager::Select(CollectionSlot& slot) {
    selectSlotList.push_back(&slot);
    UpdateCount();
}

void DestroyManager::Deselect(CollectionSlot& slot) {
    std::erase(selectSlotList, &slot);
    UpdateCount();
}

void DestroyManager::OnValueChagedSelectDropdown(int option) {
    option == 0 ? DeselectAll() : SelectByGrade(option - 1);
}

void DestroyManager::SelectByGrade(int grade) {
    // ActiveSelectImage is a toggle, so starting from an empty selection keeps tiles already
    // picked from being switched off and listed twice.
    DeselectAll();
    for (CollectionSlot* slot : slotList) {
        // Lower grades are included: option 2 arrives as grade 1 and takes grades 0 and 1.
        if (slot->data.GradeNum() > grade) continue;
        slot->ActiveSelectImage();
        selectSlotList.push_back(slot);
    }
    UpdateCount();
}

void DestroyManager::DeselectAll() {
    for (CollectionSlot* slot : std::exchange(selectSlotList, {})) slot->ActiveSelectImage();
    UpdateCount();
}

void DestroyManager::OnClickDestroyButton() {
    if (selectSlotList.empty()) return;
    // The rewards are worked out while the records still exist, and the same list is later both
    // paid and shown.
    const std::vector<ItemData> rewards = TotalReward();
    for (CollectionSlot* slot : std::exchange(selectSlotList, {})) {
        screen->DestroyInventory(slot->data.ID());
        // The tile leaves the list before it is destroyed, so that the count and a later sort do
        // not meet it again.
        std::erase(slotList, slot);
        slot->Owner().Destroy();
    }
    // One save covers the whole batch, since DestroyInventory leaves saving to its caller.
    SaveCollection();
    UpdateCount();
    OpenDestroyResult(rewards);
}

void DestroyManager::OpenDestroyResult(const std::vector<ItemData>& rewards) {
    // The items are credited and saved before the result opens, so the payment does not depend on
    // how that popup is closed.
    DataManager::Instance()->EarnItem(rewards);
    DataManager::Instance()->SaveUserItemList();

    auto& result = LobbyUIManager::PopUp<DestroyResult>();
    result.Owner().SetAsLastSibling();
    result.Owner().SetActive(true);
    result.OpenDestroyResult(rewards);
}

void DestroyManager::OnClickChoiceButton() {
    // The callback must run before the close, which clears both it and the selection. It has to
    // take what it needs from the tiles during the call, as they are destroyed right after. With
    // nothing picked, the button just closes the popup.
    if (!selectSlotList.empty()) onChoice_(selectSlotList);
    CloseDestroyPop();
}

void DestroyManager::UpdateCount() {
    // Destroying counts against the tiles on offer, such as 2/15, and a choice against its limit,
    // such as 2/3.
    countTMP->SetText(
        fmt::format("{}/{}", selectSlotList.size(), IsDestroying() ? std::ssize(slotList) : maxChoiceCount));
    emptyNote->SetActive(slotList.empty());
}

ui::Node BlockDestroyManager::SortControl() const {
    return ui::Widget<BlockSortManager>(SortManager::Layout, SortManager::SortState::Destroy);
}

void BlockDestroyManager::SaveCollection() const { DataManager::Instance()->SaveUserBlockData(); }

std::vector<ItemData> BlockDestroyManager::SetTotalBlockDestroyReward() const {
    std::vector<ItemData> total;
    // Expects every picked tile to hold a block, and merges the separate rewards into one list.
    for (const CollectionSlot* slot : selectSlotList)
        MergeRewards(total, SetBlockDestroyReward(*slot->data.Block(), PlayRoll));
    return total;
}

ui::Node MonsterDestroyManager::SortControl() const {
    return ui::Widget<MonsterSortManager>(SortManager::Layout, SortManager::SortState::Destroy);
}

void MonsterDestroyManager::SaveCollection() const { DataManager::Instance()->SaveUserMonsterData(); }

std::vector<ItemData> MonsterDestroyManager::SetTotalMonsterDestroyReward() const {
    std::vector<ItemData> total;
    // The same merge for monsters, so every picked tile has to hold one.
    for (const CollectionSlot* slot : selectSlotList)
        MergeRewards(total, SetMonsterDestroyReward(*slot->data.Monster(), PlayRoll));
    return total;
}

}  // namespace gridhold
