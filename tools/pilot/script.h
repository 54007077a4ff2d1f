// `gridhold-pilot run`: plays steps that are written one a line. Points are pixels from the top left, as in a picture.
#pragma once

#include <istream>

#include "pilot/driver.h"

namespace gridhold {

inline constexpr const char* kScriptHelp =
    "Plays steps from standard input, one a line: tap NAME | tap X Y | drag X1 Y1 X2 Y2 | scroll NAME | back | "
    "wait SECONDS | until NAME | sleep SECONDS | shot FILE | ui";

// Stops at the first step that fails, and gives the exit code.
int RunScript(std::istream& steps, const PlayOptions& options);

}  // namespace gridhold
