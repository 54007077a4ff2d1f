/*
 * Runs the daily window's two independent parts: a check-in that pays gold once, and slots that
 * only change their look when stamped. The check-in's state is read when the component is created
 * and again on each press.
 */
#include "lobby/windows/daily.h"

#include "engine/core/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "lobby/shell/earn_effect.h"
#include "lobby/shell/lobby_ui_manager.h"

namespace gridhold {
namespace {

constexpr Color kStampedSlot{0.415f, 0.415f, 0.415f, 1};
constexpr Color kStampedItem{0.65f, 0.65f, 0.65f, 1};
constexpr float kStampedScale = 0.8f;
constexpr float kStampSeconds = 0.1f;

}  // namespace

void DailyUIHandler::OnCreate() {
    const bool taken = IsTaken();
    dailyAlarm->SetActive(!taken);
    checkBox->SetActive(taken);
}

// Taken on this device, or by this account: its receipt is loaded, or on its way to the disk.
bool DailyUIHandler::IsTaken() {
    return Prefs::GetInt(DataManager::kDailyKey) == 1 ||
           DataManager::Instance()->receipts.contains(DataManager::kDailyReceipt);
}

// The look changes before the test, so a press after the gift was taken still shows it as checked
// but pays nothing.
void DailyUIHandler::DailyCheck() {
    dailyAlarm->SetActive(false);
    checkBox->SetActive(true);
    if (IsTaken()) return;
    GameManager::PayOnce(DataManager::kDailyReceipt, ItemId::kGold, kGift);
}

void DailySlot::OnClickDailtySlot() {
    // Two yoyo loops go to 0.8 and back, 0.1 seconds each way, so the slot does not stay shrunken.
    tween::Scale(Owner(), kStampedScale, kStampSeconds).SetLoops(2, Loop::Yoyo);
    slotImg->SetColor(kStampedSlot);
    itemImg->SetColor(kStampedItem);
    // Keeps a stamped slot from being pressed again and replaying the effect.
    slotBtn->SetInteractable(false);
    stamp->SetActive(true);
    LobbyUIManager::Instance()->dailyAlarm->SetActive(false);
    EarnEffect::PlayFrom(ui::RectOf(*itemImg), itemID);
}

}  // namespace gridhold
