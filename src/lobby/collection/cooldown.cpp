/*
 * Computes the remaining seconds of a wait from its stored start.
 */
#include "lobby/collection/cooldown.h"

#include "engine/core/format.h"
#include "foundation/store/data_manager.h"

namespace gridhold {

int SecondsLeft(const std::string& since, int length) {
    const std::optional<UtcTime> start = ParseUtc(since);
    if (!start) return 0;
    // The span is negative once time has passed: 60 and -20 leave 40.
    return std::max(0,
                    SaturatingAdd(length, DataManager::GetTimeSpan(*start, DataManager::Instance()->GetCurrentTime())));
}

}  // namespace gridhold
