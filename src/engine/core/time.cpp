/*
 * Derives each frame's real and game deltas from successive host readings; a clock that runs
 * backwards gives a delta of zero.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace gridhold {

void Time::BeginFrame(ClockReading reading) {
    realDelta_ = static_cast<float>(std::max(reading.realSeconds - reading_.realSeconds, 0.0));
    reading_ = reading;
    delta_ = std::min(realDelta_, kLongestFrame) * scale_;
    now_ += delta_;
    ++frame_;
}

}  // namespace gridhold
