// Waits that are measured from a stored time on the game clock, and so go on while the game is closed.
#pragma once

#include <string>

namespace gridhold {

// How often a countdown's label is rewritten.
inline constexpr float kCountdownTick = 0.1f;

// What is left of `length` seconds that began at `since`: 0 when they are over, or when `since` is not set.
int SecondsLeft(const std::string& since, int length);

}  // namespace gridhold
