// `gridhold-pilot mutate`: spoils one stored row or one file of the data folder, starts the game on it and lets the
// monkey play. The game must play on or refuse with a message that names the file, and what it could not read must
// still be there afterwards.
#pragma once

#include <cstdint>

#include "pilot/report.h"

namespace gridhold {

// One case for each seed from this one on.
ReportLine PlayMutations(std::uint64_t seed, int count);

// Gives the exit code.
int RunMutate(std::uint64_t seed, int count);

}  // namespace gridhold
