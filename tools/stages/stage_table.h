// The text of the stage table, as the parameters and the other shipped tables make it.
#pragma once

#include <string>

#include "engine/core/result.h"

namespace gridhold::stages {

// Fails when the game would refuse the table.
Result<std::string> StageTableText();

}  // namespace gridhold::stages
