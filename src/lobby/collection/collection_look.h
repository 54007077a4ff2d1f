// What sets the block screen's look apart from the monster screen's.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "lobby/widgets/tap_ui.h"

namespace gridhold {

// A creature that idles on a banner.
struct Mascot {
    int monsterIndex;
    Vec3 position;
    float scale;
    float yaw;
};

struct CollectionLook {
    std::string name;
    // Text keys.
    std::string title;
    std::string subtitle;
    std::string owned;
    std::string placingHint;

    std::vector<Mascot> mascots;
    SubTab drawTab;
    ui::Nodes places;
    ui::Nodes besidePlaces;
    ui::Node sort;
    ui::Node information;
};

}  // namespace gridhold
