#include "lobby/windows/daily.h"

#include "engine/core/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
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
    const bool taken = Prefs::GetInt(key) == 1;
    dailyAlarm->SetActive(!taken);
    checkBox->SetActive(taken);
}

void DailyUIHandler::DailyCheck() {
    dailyAlarm->SetActive(false);
    checkBox->SetActive(true);
    if (Prefs::GetInt(key) == 1) return;
    Prefs::SetInt(key, 1);
    GameManager::Instance()->PayWhenRecorded(ItemId::kGold, kGift);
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
