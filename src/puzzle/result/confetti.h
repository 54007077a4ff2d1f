#pragma once

#include "engine/ui/node.h"

namespace gridhold {

// Scraps of coloured paper that flutter down the whole canvas for as long as they are shown.
ui::Node Confetti();

}  // namespace gridhold
