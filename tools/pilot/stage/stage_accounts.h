// Accounts that have reached a stage and not cleared it yet, and the short way from one into that stage.
#pragma once

#include "pilot/driver.h"

namespace gridhold {

// A new player's level, blocks and monsters.
PreparedAccount StarterAccount(int stage);
// The level and the decks that a player would have by then.
PreparedAccount FairAccount(int stage);

// From a launch with a prepared account, or from anywhere later, to the stage's start panel. It costs no energy.
bool OpenStage(Driver& game, int stage);
// The same, and taps the start button.
bool StartStage(Driver& game, int stage);

}  // namespace gridhold
