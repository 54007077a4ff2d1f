// One new player's whole first sitting, by touch alone: from the title through both tutorials and a stage to every way
// of growing a collection. Then the game is restarted, and must be as it was left.
#pragma once

#include <functional>
#include <string_view>

#include "pilot/driver.h"

namespace gridhold {

// For a game just launched on an empty data folder. Stops at the first chapter with a fault, and gives whether there
// was none. `done` hears the name of each chapter that went well.
bool PlayJourney(Driver& game, const std::function<void(std::string_view chapter)>& done = {});

// The command: a line for each chapter, and the exit code.
int RunJourney(const PlayOptions& options);

}  // namespace gridhold
