// The scenery of the summon, which its page, its show and its result share.
#pragma once

#include "engine/ui/node.h"

namespace gridhold {

// How far above the shrine's lower edge the orb hovers.
inline constexpr float kOrbHeight = 450;

// Each takes a BlockSummonType. The sky fills its parent; the shrine is as wide as the screen.
ui::Node SummonSky(int type);
ui::Node SummonShrine(int type);
ui::Node SummonRune(int type, float size);
ui::Node SummonOrb(int type, float size);

}  // namespace gridhold
