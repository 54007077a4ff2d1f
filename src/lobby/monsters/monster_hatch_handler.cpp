/*
 * Runs the hatch page from the egg tiles to the reward window. Choosing an egg starts a nest and
 * takes the egg from the player; hatching draws a monster, stores it, plays the show and then
 * reveals the reward. The page state decides what a tap on an egg means, and currentHatchSlotOrder
 * holds the nest that waits for one. The drawn monster is kept in summonMonsterData, which the
 * inventory, the show and the confetti all read.
 */
#include "lobby/monsters/monster_hatch_handler.h"

#include "engine/core/log.h"
#include "engine/render/model_view.h"
#include "engine/render/model_window.h"
#include "engine/tween/tween.h"
#include "foundation/data/content.h"
#include "foundation/store/data_manager.h"
#include "foundation/widgets/cards.h"
#include "foundation/widgets/widgets.h"
#include "lobby/collection/draws.h"
#include "lobby/collection/flourishes.h"
#include "lobby/monsters/monster_egg_slot.h"
#include "lobby/monsters/monster_hatch_directing.h"
#include "lobby/monsters/monster_hatch_information.h"
#include "lobby/monsters/monster_hatch_slot.h"
#include "lobby/monsters/monster_ui_handler.h"
#include "lobby/shell/lobby_ui_manager.h"

namespace gridhold {
namespace {

// Frames the monster so that its feet are at the same place in the window, whatever its size.
void StandOnGround(ModelWindow& window, const ModelView& model) {
    constexpr float kLeastHeight = 1.7f;
    constexpr float kFeetBelowMiddle = 0.44f;
    const Vec3 size = model.Bounds().Size();
    // Feet at height 0 end up 0.44 of the window below its middle. A model 2 high and 1 wide gives
    // a window of 2.5 and a focus of 1.1; one only 1 high stops at 1.7, so small monsters still
    // look small.
    window.height = std::max({kLeastHeight, 1.25f * size.y, 0.95f * size.x});
    window.focus = {0, kFeetBelowMiddle * window.height, 0};
}

}  // namespace

void MonsterHatchHandler::OnCreate() {
    // These windows are built on the lobby's overlay and not under the page, so they are not part
    // of its layout.
    Object& windows = *LobbyUIManager::Instance()->popOverlayCanvas;
    monsterHatchInfoPop = &ui::Build<MonsterHatchInformation>(windows, MonsterHatchInformation::Layout, this);
    monHatchDirecting = ui::Build(windows, ui::Box().With<MonsterHatchDirecting>()).Get<MonsterHatchDirecting>();
    rewardPop = &ui::Build(windows, RewardWindow());
}

void MonsterHatchHandler::OnEnable() {
    LoadMonsterEggData();
    LoadMonsterHatchData();
    // This comes after both loads, because it walks the tiles and nests and must reach the tiles
    // just added.
    SetHatchMode(false);
}

void MonsterHatchHandler::LoadMonsterEggData() {
    // Known kinds get a new count and unknown ones a new tile, so repeated loads make no
    // duplicates. Tiles are not removed here; ChoiceEggSlot does that with the last egg.
    for (const ItemData& stack : DataManager::Instance()->myPlayData.itemList) {
        if (!ItemId::IsEgg(stack.id)) continue;
        auto tile = std::ranges::find(eggSlotList, stack.id, &MonsterEggSlot::id);
        if (tile == eggSlotList.end()) {
            // Inserting at the end returns the new element, so the lines below work the same for a
            // found tile and a new one.
            tile = eggSlotList.insert(tile, &ui::Build<MonsterEggSlot>(*eggSlotParent, MonsterEggSlot::Layout, this));
            (*tile)->SetEggSlot(*Content().itemConfig.GetItemData(stack.id));
        }
        (*tile)->SetCount(stack.itemCount);
    }
    noEggsNote->SetActive(eggSlotList.empty());
}

void MonsterHatchHandler::LoadMonsterHatchData() {
    for (MonsterHatchSlot* slot : hatchSlotList) slot->LoadHatchData();
}

void MonsterHatchHandler::SetHatchMode(bool picking) {
    hatchUIState = picking ? MonsterHatchUIState::ClickHatchSlot : MonsterHatchUIState::Idle;
    for (MonsterEggSlot* egg : eggSlotList) egg->SetPickMode(picking);
    for (MonsterHatchSlot* slot : hatchSlotList) slot->ShowWaiting(picking && slot->order == currentHatchSlotOrder);
    theme::SetKey(*hintText, picking ? "hatch_pick_hint" : "hatch_hint");
}

// Needs a nest in currentHatchSlotOrder. The tile may be destroyed before this returns, so a
// caller must not use it afterwards.
void MonsterHatchHandler::ChoiceEggSlot(MonsterEggSlot& eggSlot) {
    SetHatchMode(false);
    // The exchange reads the nest and clears the choice in one step. The order serves as the
    // index, which holds because the nests are built in order.
    hatchSlotList[std::exchange(currentHatchSlotOrder, kNoSlot)]->SetStartHatch(eggSlot.id);
    DataManager::Instance()->ConsumeOneItem(eggSlot.id, 1);
    eggSlot.SetCount(eggSlot.count - 1);
    if (eggSlot.count > 0) return;
    // The tile leaves the list before it is destroyed, so that later walks over the list do not
    // meet a dead pointer.
    std::erase(eggSlotList, &eggSlot);
    eggSlot.Owner().Destroy();
    noEggsNote->SetActive(eggSlotList.empty());
}

void MonsterHatchHandler::OpenHatchInfoPop(MonsterEggSlot& eggSlot) {
    hatchUIState = MonsterHatchUIState::ClickEggSlot;
    monsterHatchInfoPop->SetHatchInformation(eggSlot);
    monsterHatchInfoPop->Owner().SetActive(true);
}

int MonsterHatchHandler::CanEggHatch() const {
    const auto empty = std::ranges::find_if_not(hatchSlotList, &MonsterHatchSlot::IsHatch);
    return empty == hatchSlotList.end() ? kNoSlot : (*empty)->order;
}

// The draw comes first because it can fail, and a false return then leaves the inventory as it
// was. The monster is stored before the routine starts, so the show has no part in whether the
// player gets it.
bool MonsterHatchHandler::HatchMonster(int eggType) {
    curEggType = eggType;
    if (!GachaMonster()) return false;
    SetHatchMode(false);
    monUIHandler->AddMonsterInventoryData(summonMonsterData);
    DataManager::Instance()->SaveEarnMonsterData(summonMonsterData.monsterStatusData.index);
    StartRoutine(DirectingHatchMonsterCoro());
    return true;
}

bool MonsterHatchHandler::GachaMonster() {
    DataManager& data = *DataManager::Instance();
    // This also returns false when the player has no room for one more monster, before anything is
    // drawn.
    if (!data.CanMakeMonsters(1)) return false;
    const auto [row, grade] = DrawMonster(curEggType, data.dataTable.GetTotalMonsterData(), PlayRoll);
    if (!row) {
        Log::Error("The monster table has no row for the class that egg {} drew.", curEggType);
        return false;
    }
    // The drawn row supplies the look and class; the statistics are read again for level 1 and the
    // drawn grade.
    const MonsterStatusData status = *data.dataTable.GetMonsterStatusData(row->index, 1, grade);
    summonMonsterData = {data.GetMonsterData(grade, 1, status).userMonID, grade, 1, 0, status};
    // The reward window is filled while still hidden, so it is ready when the show ends.
    OpenReward(*row, grade);
    return true;
}

void MonsterHatchHandler::OpenReward(const MonsterStatusData& row, int grade) {
    constexpr float kFacingYaw = 192;
    const GameContent& content = Content();
    hatchMonObj = &monsterObjTrf->AddChild("Monster").SetLocalRotation(Euler(0, kFacingYaw, 0));
    ModelView& model = hatchMonObj->Add<ModelView>(content.monsterConfig.GetMonsterObject(row.index));
    model.clip = "Idle";
    model.fine = true;
    // The frame is taken from the model's bounds, so the model has to be attached first.
    StandOnGround(*monsterObjTrf->Get<ModelWindow>(), model);

    rewardBg->SetPicture(theme::Painted("reveal_sky", theme::kGradeTones[row.classNum + theme::kFirstClassTone]));
    attIcon->SetPicture(content.uiConfig.attIcon[row.attNum]);
    classBg->SetPicture(content.uiConfig.classBg[row.classNum]);
    classTMP->SetText(CONSTANTS::className[row.classNum]);
    gradeIcon->SetGrade(grade);
    monNameTMP->SetText(MonsterName(row));
}

Routine MonsterHatchHandler::DirectingHatchMonsterCoro() {
    // Leaving the page would end this routine, and the show with it.
    Object& dontTouchPanel = *LobbyUIManager::Instance()->dontTouchPanel;
    dontTouchPanel.SetActive(true);
    auto show = monHatchDirecting->StartMonsterHatchCoro(curEggType, summonMonsterData.monsterStatusData);
    co_await show;

    // The window opens before the touch panel goes, which leaves no gap in which the page below
    // could be tapped.
    rewardPop->SetActive(true);
    dontTouchPanel.SetActive(false);
    hatchMonObj->SetLocalScale(0.6f);
    tween::Scale(*hatchMonObj, 1, 0.9f).SetEase(Ease::OutElastic);
    // More confetti for a higher class: 40 pieces for class 0, 80 for class 2.
    PlayConfetti(*confettiParent, 40 + 20 * summonMonsterData.monsterStatusData.classNum);
}

void MonsterHatchHandler::CloseMonRewardPop() {
    // The model was made for this reward alone. Clearing the pointer keeps a destroyed object from
    // being held until the next one.
    std::exchange(hatchMonObj, nullptr)->Destroy();
    rewardPop->SetActive(false);
}

}  // namespace gridhold
