// One launch of the game under a Driver.
#pragma once

#include <optional>

#include "app/game.h"
#include "engine/host/headless_host.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "pilot/driver.h"
#include "pilot/stage/stage_watch.h"

namespace gridhold {

struct Driver::Run {
    Run(const PlayOptions& options, const Settings& settings, UtcTime start);

    // Made for the first picture. They come first here, so that they go last.
    std::optional<OffscreenContext> context;
    std::optional<Renderer> renderer;
    std::optional<Antialiasing> antialiasing;

    HeadlessHost host;
    FaultyBackend* backend = nullptr;
    FaultyAds* ads = nullptr;
    FaultyStore* store = nullptr;
    FaultySignIn* signIn = nullptr;
    std::optional<Game> game;
    StageWatch stageWatch;
};

}  // namespace gridhold
