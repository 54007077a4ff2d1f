// The game as a whole: its outside services and its scenes, on an engine that some host is running.
#pragma once

#include <memory>

#include "app/settings.h"
#include "engine/core/result.h"
#include "platform/ads/ad_network.h"
#include "platform/backend/backend.h"
#include "platform/outside_services.h"
#include "platform/signin/games_sign_in.h"
#include "platform/store/app_store.h"

namespace gridhold {

struct ServiceClients {
    std::unique_ptr<Backend> backend;
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<GamesSignIn> signIn;
};

// The stand-ins that need no network.
ServiceClients LocalServices(const Settings& settings);

// Reads and checks what ships with the game. Nothing may be started after a failure.
Status LoadGame();

class Game {
public:
    // Opens the title at the end of the next frame.
    Game(ServiceClients clients, const Settings& settings);
    // Leaves the scene, and waits for the last saves.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    ServiceClients clients_;
    OutsideServices services_;
};

}  // namespace gridhold
