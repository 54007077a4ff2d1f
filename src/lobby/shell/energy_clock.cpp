/*
 * Turns the time since intervalStart_ into energy and shows the time left until the next point.
 * OnStart chooses where the interval begins, and RechargeCoro then polls GrantWhatIsDue until
 * energy is full, when it hides the countdown and ends.
 */
#include "lobby/shell/energy_clock.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"

namespace gridhold {
namespace {

// Much finer than the seconds on display, so the figure changes close to on time.
constexpr float kTickSeconds = 0.1f;
constexpr int kInterval = CONSTANTS::energyChargeInterval;

DataManager& Store() { return *DataManager::Instance(); }

bool IsFull() { return Store().myPlayData.energy >= Store().myPlayData.maxEnergy; }

}  // namespace

void EnergyClock::OnStart() {
    if (IsFull()) return;
    // A time that is missing, or that a clock set back has left in the future, has earned nothing.
    const std::optional<UtcTime> stored = ParseUtc(Store().myPlayData.energyChargeTime);
    if (stored && DataManager::GetTimeSpan(Store().GetCurrentTime(), *stored) >= 0) {
        intervalStart_ = *stored;
    } else {
        RestartInterval();
    }
    StartRoutine(RechargeCoro());
}

Routine EnergyClock::RechargeCoro() {
    countdown->SetActive(true);
    while (!IsFull()) {
        const int remaining = GrantWhatIsDue();
        // The grant may just have filled the energy, and then there is no next point to count down
        // to.
        if (IsFull()) break;
        // 95 seconds are shown as "1 : 35", and 65 as "1 : 05".
        energyChargeTMP->SetText(fmt::format("{} : {:02}", remaining / 60, remaining % 60));
        co_await WaitForSeconds(kTickSeconds);
    }
    countdown->SetActive(false);
}

int EnergyClock::GrantWhatIsDue() {
    // Never below zero, so a clock set back cannot show more than one full interval.
    const int elapsed = std::max(0, DataManager::GetTimeSpan(Store().GetCurrentTime(), intervalStart_));
    if (elapsed < kInterval) return kInterval - elapsed;

    const UserPlayData& play = Store().myPlayData;
    RestartInterval();
    // Grants whole intervals only, capped at the room left: three intervals with energy two below
    // the maximum give two.
    GameManager::UpdateCurrency(ItemId::kEnergy, std::min(elapsed / kInterval, play.maxEnergy - play.energy));
    return kInterval;
}

void EnergyClock::RestartInterval() {
    intervalStart_ = Store().GetCurrentTime();
    Store().SaveUserEnergyChargeTime();
}

}  // namespace gridhold
