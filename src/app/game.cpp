#include "app/game.h"

#include "engine/host/engine.h"
#include "engine/render/font.h"
#include "foundation/data/content.h"
#include "platform/backend/local_backend.h"

namespace gridhold {

OutsideServices LocalServices() {
    return {.backend = std::make_unique<LocalBackend>(LocalBackendSettings{.dataFolder = Application::DataFolder(),
                                                                           .latestVersion = Application::Version()})};
}

Status LoadGame() {
    if (const std::optional<std::string> problem = Font::Problem()) return Failure{*problem};
    return LoadContent();
}

Game::Game(OutsideServices services) : services_(std::move(services)) {}

Game::~Game() { Engine::Get().ShutDown(); }

}  // namespace gridhold
