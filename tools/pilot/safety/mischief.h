// The outside services at their worst, at random. Saves are only ever late: the back end keeps and retries one that
// the disk refuses, so it never drops one.
#pragma once

#include <string>

#include "engine/core/random.h"
#include "pilot/driver.h"

namespace gridhold {

// Makes one more thing fail or answer late, and says which.
std::string UpsetAService(Driver& game, Random& dice);
// Answers that are already late stay late.
void CalmServices(Driver& game);

}  // namespace gridhold
