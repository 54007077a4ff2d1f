// `gridhold-pilot newcomer`: plays the first chapter as a newcomer would, over many seeds, and fails where a stage is
// cleared less often than docs/balance.md aims for.
#pragma once

#include "pilot/driver.h"

namespace gridhold {

// Plays each stage of the first chapter with `seeds` seeds from `options.seed` on, on all cores. Prints a line for each
// play, then one on stderr for each stage below its aim. Gives the exit code.
int RunNewcomer(const PlayOptions& options, int seeds);

}  // namespace gridhold
