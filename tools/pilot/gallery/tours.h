#pragma once

#include <string>
#include <vector>

#include "pilot/gallery/gallery.h"

namespace gridhold {

struct Tour {
    std::string name;
    std::function<void(Gallery&)> run;
};
using Tours = std::vector<Tour>;

// One list for each area of the game, each in its own file.
Tours BossTours();
Tours BattleTours();
Tours StageTours();
Tours StartTours();
Tours LobbyTours();
Tours CollectionTours();
Tours GrowthTours();
Tours ThemeTours();
Tours ArtTours();

}  // namespace gridhold
