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
    for (const char* key : {"ui_deselect", "ui_destory_C", "ui_destory_B", "ui_destory_A"}) {
        titles.push_back(LanguageManager::GetString(key));
    }
    return titles;
}

}  // namespace

DestroyManager& DestroyManager::Load(const char* name) {
    return *LobbyUIManager::Instance()->LoadPopUpUI(name).GetInChildren<DestroyManager>();
}

void DestroyManager::OpenDestroy(const Slots& owned) { Open(CollectionScreen::UIState::Destroy, owned, TitleKey()); }

void DestroyManager::OpenDestroyGradeMode(int count, const Slots& candidates, ChoiceCallback onChoice) {
    maxChoiceCount = count;
    onChoice_ = std::move(onChoice);
    Open(CollectionScreen::UIState::GradeUp, candidates, "ui_select_gradeup");
}

void DestroyManager::Open(CollectionScreen::UIState purpose, const Slots& candidates, const char* titleKey) {
    screen->BeginChoice(purpose, *this);
    for (const CollectionSlot* slot : candidates) {
        if (!screen->IsInAnyDeck(slot->data.ID())) slotList.push_back(&screen->MakeSlot(slot->data, *slotParent));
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
    slotParent->DestroyChildren();
    slotList.clear();
    selectSlotList.clear();
    selectDropdown->SetValueSilently(0);
    onChoice_ = nullptr;
    Owner().SetActive(false);
    screen->EndChoice();
}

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
    selectSlotList.clear();
    for (CollectionSlot* slot : slotList) {
        const bool wanted = slot->data.GradeNum() < option;
        if (slot->isSelect != wanted) slot->ActiveSelectImage();
        if (wanted) selectSlotList.push_back(slot);
    }
    UpdateCount();
}

void DestroyManager::OnClickDestroyButton() {
    if (selectSlotList.empty()) return;
    std::vector<ItemData> rewards;
    for (CollectionSlot* slot : std::exchange(selectSlotList, {})) {
        MergeRewards(rewards, RewardsOf(slot->data));
        screen->DestroyInventory(slot->data.ID());
        std::erase(slotList, slot);
        slot->Owner().Destroy();
    }
    SaveCollection();
    UpdateCount();
    OpenDestroyResult(rewards);
}

void DestroyManager::OpenDestroyResult(const std::vector<ItemData>& rewards) {
    DataManager::Instance()->EarnItem(rewards);
    DataManager::Instance()->SaveUserItemList();

    Object& result = LobbyUIManager::Instance()->LoadPopUpUI(DestroyResult::kName);
    result.SetAsLastSibling();
    result.SetActive(true);
    result.GetInChildren<DestroyResult>()->OpenDestroyResult(rewards);
}

void DestroyManager::OnClickChoiceButton() {
    if (!selectSlotList.empty()) onChoice_(selectSlotList);
    CloseDestroyPop();
}

void DestroyManager::UpdateCount() {
    countTMP->SetText(
        fmt::format("{}/{}", selectSlotList.size(), IsDestroying() ? std::ssize(slotList) : maxChoiceCount));
    emptyNote->SetActive(slotList.empty());
}

ui::Node BlockDestroyManager::SortControl() const {
    return ui::Widget<BlockSortManager>(SortManager::Layout, SortManager::SortState::Destroy);
}

void BlockDestroyManager::SaveCollection() const { DataManager::Instance()->SaveUserBlockData(); }

std::vector<ItemData> BlockDestroyManager::RewardsOf(const Collectible& destroyed) const {
    return SetBlockDestroyReward(*destroyed.Block(), PlayRoll);
}

ui::Node MonsterDestroyManager::SortControl() const {
    return ui::Widget<MonsterSortManager>(SortManager::Layout, SortManager::SortState::Destroy);
}

void MonsterDestroyManager::SaveCollection() const { DataManager::Instance()->SaveUserMonsterData(); }

std::vector<ItemData> MonsterDestroyManager::RewardsOf(const Collectible& destroyed) const {
    return SetMonsterDestroyReward(*destroyed.Monster(), PlayRoll);
}

}  // namespace gridhold
