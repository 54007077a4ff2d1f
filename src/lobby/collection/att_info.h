// The help popup that shows which attribute beats which.
#pragma once

#include "engine/ui/node.h"

namespace gridhold {

ui::Node AttInfoPopup();

}  // namespace gridhold
