// What a finger can reach on the screen, for a player who knows no control in advance.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace gridhold {

class Object;

struct ReachableControl {
    // Its path, with "#" for every number, so that all the tiles of a grid share one: "Shop/Offer#x#".
    std::string label;
    Vec2 point;  // on the screen

    // Whether the label's last steps are these.
    bool Is(std::string_view name) const { return label == name || label.ends_with("/" + std::string(name)); }
};

std::string ControlLabel(const Object& control);
std::vector<ReachableControl> ReachableControls();

}  // namespace gridhold
