// What sets a block's information popup apart from a monster's.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/node.h"
#include "foundation/widgets/theme.h"

namespace gridhold {

struct InformationLook {
    // The model's window: how many world units it is high, and the point in its middle.
    float worldHeight;
    Vec3 focus;
    float shade;         // over the backdrop, for a model of the backdrop's own colour
    Vec3 restingAngles;  // of the frame in which the model turns
    ui::Nodes behindModel;
    ui::Nodes overModel;
    ui::Nodes growthButtons;  // beside level-up and grade-up
    ui::Nodes deckButtons;    // beside use
    ui::Nodes popups;         // that open over it, beside the level-up
    bool withLevelRows;       // in the detailed statistics
    Action onUse;
    Action onClose;
};

// One of a row of buttons that share its width.
ui::Node GrowthButton(std::string icon, std::string key, theme::Tone tone, Action action);

}  // namespace gridhold
