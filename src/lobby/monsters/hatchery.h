// The scenery of hatching, which its page, its popups and its show share.
#pragma once

#include "engine/ui/node.h"
#include "foundation/widgets/theme.h"

namespace gridhold {

// Flattens a portrait to its outline. It lets a little of the light behind it through, and so is never black.
inline constexpr Color kSilhouette{0, 0, 0, 0.8f};

theme::Tone EggTone(int eggID);

// A barn that fills its parent, with straw up to `floorHeight` from its lower edge.
ui::Node Hatchery(float floorHeight);
// A nest of that width about what sits in it. The content's holder is a point at the bottom of the nest's hollow.
ui::Node InNest(ui::Node content, float width);

}  // namespace gridhold
