// What a player does in the lobby, for the tours, the tests and the benchmarks.
#pragma once

#include "pilot/driver.h"

namespace gridhold {

// Does what each step of the lobby's tutorial asks, from its first. `eachStep` runs before each touch.
bool FollowLobbyTutorial(Driver& game, const Action& eachStep = {});

// Drags every list on the screen by touch until it shows its end. Gives false for one that will not get there.
bool ScrollListsToEnd(Driver& game);

// Both inventories at their largest and full, with as many different pictures as there can be.
PreparedAccount FullInventoryAccount();

}  // namespace gridhold
