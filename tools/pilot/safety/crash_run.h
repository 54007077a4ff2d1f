// `gridhold-pilot crash`: a child process buys, summons, hatches, evolves, destroys and clears, and is killed with
// SIGKILL, mostly within moments of a save. It tells its parent the account at the end of every frame that changed it,
// and which of those the back end has acknowledged. What is found on disk must be one of them, and no older than the
// last acknowledged; the game must then open it, and grant a gem pack that was under way exactly once.
//
// The seed chooses what is played. The moment of the kill belongs to the system, so it cannot be repeated.
#pragma once

#include <cstdint>

#include "pilot/report.h"

namespace gridhold {

// Kills the game so many times on one account. No game may be running in the calling process.
ReportLine PlayCrashRounds(std::uint64_t seed, int rounds);

// Gives the exit code.
int RunCrash(std::uint64_t seed, int rounds);

}  // namespace gridhold
