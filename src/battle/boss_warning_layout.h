// The alarm before a final boss. It is built hidden, and plays for as long as it is shown.
#pragma once

#include "engine/ui/node.h"

namespace gridhold {

ui::Node BossWarningLayout();

}  // namespace gridhold
