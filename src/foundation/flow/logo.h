#pragma once

#include "engine/ui/node.h"

namespace gridhold {

// The game's name on its shield, over the tagline: about 940 by 760. Its letters drop in when it is first shown.
ui::Node Logo();

}  // namespace gridhold
