// What sets the block screen's layout apart from the monster screen's.
#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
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
    ui::Node drawPage;
    ui::Nodes places;
    ui::Nodes besidePlaces;
    ui::Node sort;
    ui::Node information;

    Action onClose;
    Action onDestroy;
    Action onCancelPlacement;
};

}  // namespace gridhold
