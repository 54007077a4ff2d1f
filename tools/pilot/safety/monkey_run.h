// `gridhold-pilot monkey`: sittings of ten minutes on all cores, each with a seed of its own, which also chooses its
// account, language and screen. `--seed S --minutes 10` repeats the sitting whose line names the seed S.
#pragma once

#include <cstdint>

#include "pilot/report.h"

namespace gridhold {

// Its line. `reached` hears everything that the monkey met, as "kind name".
ReportLine PlaySitting(std::uint64_t seed, double seconds, std::vector<std::string>& reached);

// Gives the exit code.
int RunMonkey(std::uint64_t seed, double minutes);

}  // namespace gridhold
