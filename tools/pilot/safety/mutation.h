#pragma once

#include <string>

#include "engine/core/random.h"

namespace gridhold {

// The text as a bad disk or a careless hand might leave it. About half the time it is still JSON, with a wrong value.
std::string Mutated(std::string text, Random& dice);

}  // namespace gridhold
