// No screen is a trap: from anywhere, touches alone lead to the lobby with nothing open.
#pragma once

#include "engine/core/random.h"
#include "pilot/driver.h"

namespace gridhold {

bool IsHome();

// Closes, declines, signs in and sits out lessons until it is home, or until a notice has ended the app. Failing both
// is a fault that names what the screen offered.
bool FindWayHome(Driver& game, Random& dice);

// In the first stage's lesson, makes the move that it asks for, if it asks for one.
void MakeLessonMove(Driver& game);

}  // namespace gridhold
