// Which monsters can be bosses, and what each is made of.
#pragma once

#include "engine/scene/object.h"

namespace gridhold {

// Builds the boss of that monster index, ready for SetEnemy. Empty for a monster that cannot be one.
Template BossTemplate(int monIndex);

}  // namespace gridhold
