/*
 * Drives one nest from its stored hatch record: an empty nest, or an egg with a countdown, an
 * advertisement button and a gem button. The countdown routine works the time left out afresh on
 * every tick from the stored start time, so a reward shortens the hatch by moving that start back
 * and not by changing a counter. Each change to the record is saved before the display follows it.
 * Hatching goes through the handler, and the nest empties only when the handler reports success.
 */
#include "lobby/monsters/monster_hatch_slot.h"

#include "engine/core/format.h"
#include "engine/ui/ui.h"
#include "foundation/services/ads_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "lobby/collection/cooldown.h"
#include "lobby/collection/flourishes.h"
#include "lobby/monsters/monster_hatch_handler.h"
#include "lobby/monsters/monster_ui_handler.h"

namespace gridhold {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr std::chrono::seconds kAdShortcut{kHour};
// So that the player sees the time jump, once the advertisement has gone.
constexpr float kAdDisplayDelay = 0.5f;
// Both the plain countdown and the delayed one after an advertisement run under this name, so the
// single stop in ResetHatchSlot covers either.
constexpr const char* kCountdownRoutine = "StartHatchCoro";

}  // namespace

// The division drops the odd seconds and the added one charges for the minute begun: 59 seconds
// cost one hatchTimePrice, 150 seconds cost three.
int HatchPrice(int remainingSeconds) { return CONSTANTS::hatchTimePrice * (remainingSeconds / kMinute + 1); }

// Gives a reference into the store, so writing through it changes the stored data at once. The
// caller still has to save.
MonsterHatchData& MonsterHatchSlot::Record() const {
    return DataManager::Instance()->myMonsterData.monHatchData[order];
}

bool MonsterHatchSlot::IsHatch() const { return ItemId::IsEgg(Record().eggID); }

// The egg item's value is its hatch length in hours: a value of 2 makes 7200 seconds. The item is
// used without a null check, so the record must hold an egg.
int MonsterHatchSlot::RemainingSeconds() const {
    return SecondsLeft(Record().hatchStartTime, Content().itemConfig.GetItemData(Record().eggID)->value * kHour);
}

void MonsterHatchSlot::LoadHatchData() { IsHatch() ? StartHatch() : ShowEmpty(); }

void MonsterHatchSlot::SetStartHatch(int eggID) {
    Record().eggID = eggID;
    Record().hatchStartTime = DataManager::Instance()->GetCurrentServerTime();
    DataManager::Instance()->SaveMonsterHatchData();
    StartHatch();
    Celebrate(*egg);
}

void MonsterHatchSlot::StartHatch() {
    eggIcon->SetPicture(Content().itemConfig.GetItemData(Record().eggID)->itemIcon);
    egg->SetActive(true);
    emptyMark->SetActive(false);
    StartRoutine(kCountdownRoutine, StartHatchCoro());
}

Routine MonsterHatchSlot::ReduceHatchTimeCoro() {
    co_await WaitForSeconds(kAdDisplayDelay);
    Celebrate(*egg);
    co_await StartHatchCoro();
}

// Does not end by itself, not even at zero, because the advertisement cooldown is still followed
// here. ResetHatchSlot stops it.
Routine MonsterHatchSlot::StartHatchCoro() {
    for (;;) {
        const int remaining = RemainingSeconds();
        ShowCountdown(remaining);
        CheckHatchAdTime(remaining == 0);
        co_await WaitForSeconds(kCountdownTick);
    }
}

void MonsterHatchSlot::ShowCountdown(int remaining) {
    const bool finished = remaining == 0;
    for (Object* part : {timeSpace, &adBtn->Owner(), &payHatchBtn->Owner()}) part->SetActive(!finished);
    for (Object* part : {readyLight, &hatchBtn->Owner()}) part->SetActive(finished);
    // ShowEmpty switches this off, so a nest that is filled again has to switch it back on.
    hatchBtn->SetInteractable(true);
    hatchRemainTimeText->SetText(DurationText(remaining));
    priceText->SetText(std::to_string(HatchPrice(remaining)));
}

void MonsterHatchSlot::CheckHatchAdTime(bool finished) {
    const int cooldown = SecondsLeft(Record().hatchAdTime, CONSTANTS::hatchTimeReduceInterval);
    // kNoTime means that no advertisement is cooling down. Testing for it makes the save happen
    // once when the cooldown ends, not on every tick.
    if (cooldown == 0 && Record().hatchAdTime != kNoTime) {
        Record().hatchAdTime = kNoTime;
        DataManager::Instance()->SaveMonsterHatchData();
    }
    // Comes after the reset above, since the button is judged by hatchAdTime alone.
    SetAdData();
    hatchAdTimeText->Owner().SetActive(cooldown > 0 && !finished);
    hatchAdTimeText->SetText(DurationText(cooldown));
}

void MonsterHatchSlot::SetAdData() { adBtn->SetInteractable(Record().hatchAdTime == kNoTime); }

void MonsterHatchSlot::OnClickHatchSlot() {
    using State = MonsterHatchHandler::MonsterHatchUIState;
    if (IsHatch() || handler->hatchUIState == State::ClickEggSlot) return;
    handler->currentHatchSlotOrder = order;
    handler->SetHatchMode(handler->hatchUIState == State::Idle);
}

void MonsterHatchSlot::OnClickHatchAdButton() {
    if (!IsHatch()) return;
    AdsManager& ads = *AdsManager::Instance();
    // Drops listeners left by an earlier request, from this nest or another, so that one reward
    // does not reach several eggs.
    ads.ResultHatchTimeRewardAd.Clear();
    ads.ResultHatchTimeRewardAd.Connect(
        *this, [this, startTime = Record().hatchStartTime](const AdReward&) { ResultReduceHatchTimeAds(startTime); });
    ads.ShowHatchTimeAds();
}

// The hour is stored at once, whether the page is showing or not.
void MonsterHatchSlot::ResultReduceHatchTimeAds(const std::string& startTime) {
    const std::optional<UtcTime> start = ParseUtc(startTime);
    // The first reward changes the stored start, so a second call with the same startTime stops
    // here too.
    if (!start || Record().hatchStartTime != startTime) return;
    // A two-hour egg started at 10:00 has 5400 seconds left at 10:30. Stored as 09:00, it has
    // 1800.
    Record().hatchStartTime = UtcText(*start - kAdShortcut);
    Record().hatchAdTime = DataManager::Instance()->GetCurrentServerTime();
    DataManager::Instance()->SaveMonsterHatchData();
    SetAdData();
    StartRoutine(kCountdownRoutine, ReduceHatchTimeCoro());
}

void MonsterHatchSlot::OnClickPayHatchButton() {
    if (!IsHatch() || !handler->monUIHandler->CanMonsterSummon(1)) return;
    // Priced before hatching, because a successful hatch clears the record that the price is read
    // from.
    const int hatchPrice = HatchPrice(RemainingSeconds());
    if (!GameManager::CanConsumeCurrency(ItemId::kGem, hatchPrice)) return;
    // The gems go only once the egg has given something for them.
    OnClickHatchButton();
    if (!IsHatch()) DataManager::Instance()->ConsumeOneItem(ItemId::kGem, hatchPrice);
}

// Does not look at the time left, which lets the paid path use it early. The free path relies on
// ShowCountdown hiding the button until zero.
void MonsterHatchSlot::OnClickHatchButton() {
    if (IsHatch() && handler->HatchMonster(Record().eggID)) ResetHatchSlot();
}

void MonsterHatchSlot::ResetHatchSlot() {
    // The routine looks up the egg on each tick, so it has to stop before the record is cleared.
    StopRoutine(kCountdownRoutine);
    Record().Clear();
    DataManager::Instance()->SaveMonsterHatchData();
    ShowEmpty();
}

void MonsterHatchSlot::ShowEmpty() {
    for (Object* part :
         {egg, readyLight, timeSpace, &hatchAdTimeText->Owner(), &adBtn->Owner(), &payHatchBtn->Owner()}) {
        part->SetActive(false);
    }
    emptyMark->SetActive(true);
    hatchBtn->Owner().SetActive(true);
    hatchBtn->SetInteractable(false);
}

}  // namespace gridhold
