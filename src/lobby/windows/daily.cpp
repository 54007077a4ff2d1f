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
static_assert(std::string_view(DailyUIHandler::kReceipt).starts_with(kReceiptPrefix), "read with the row");

}  // namespace

void DailyUIHandler::OnCreate() {
    const bool taken = IsTaken();
    dailyAlarm->SetActive(!taken);
    checkBox->SetActive(taken);
}

// Taken on this device, or by this account: its receipt is stored, and then the device's mark is set again where it
// could not be written, or it is on its way to the disk.
bool DailyUIHandler::IsTaken() {
    const DataManager& data = *DataManager::Instance();
    if (data.storedReceipts.contains(kReceipt)) Prefs::SetInt(key, 1);
    return Prefs::GetInt(key) == 1 || data.receipts.contains(kReceipt);
}

void DailyUIHandler::DailyCheck() {
    dailyAlarm->SetActive(false);
    checkBox->SetActive(true);
    if (IsTaken()) return;
    GameManager::PayOnce(kReceipt, ItemId::kGold, kGift, [] { Prefs::SetInt(key, 1); });
}

void DailySlot::OnClickDailtySlot() {
    tween::Scale(Owner(), kStampedScale, kStampSeconds).SetLoops(2, Loop::Yoyo);
    slotImg->SetColor(kStampedSlot);
    itemImg->SetColor(kStampedItem);
    slotBtn->SetInteractable(false);
    stamp->SetActive(true);
    LobbyUIManager::Instance()->dailyAlarm->SetActive(false);
    EarnEffect::PlayFrom(ui::RectOf(*itemImg), itemID);
}

}  // namespace gridhold
