// Short jobs for a scene's `prepare`, which do ahead of time what would otherwise stall its first frames.
// They do nothing on a host that has no renderer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/camera.h"

namespace gridhold {

struct WarmUpList {
    std::vector<std::string> models;
    std::vector<std::string> effects;
    std::string map;
    std::vector<std::string> fineModels{};  // Those shown with ModelView::fine.
    // Where the camera of a baked map will stand. Without one the map is prepared as live scenery.
    std::optional<Viewpoint> mapCamera = std::nullopt;
};

std::vector<Action> WarmUpJobs(const WarmUpList& list);

}  // namespace gridhold
