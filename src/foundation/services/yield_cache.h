// The waits of the game's timed routines. A wait is a small value that holds only its length, so waiting in a loop
// allocates nothing and there is nothing to keep.
#pragma once

#include "engine/scene/routine.h"

namespace gridhold::YieldCache {

// Game time, which stands still while a stage is paused or over.
using gridhold::WaitForSeconds;

// Until the next physics step.
inline constexpr Wait WaitForFixedUpdate{Wait::Kind::Step};

}  // namespace gridhold::YieldCache
