/*
 * Wires the local services together, checks the shipped content, and starts and ends the game.
 * Game owns the clients and passes them on as references through services_. The constructor fills
 * in the settings and adds the scenes before it asks for the title.
 */
#include "app/game.h"

#include "app/sheets/sheet.h"
#include "engine/host/engine.h"
#include "engine/render/font.h"
#include "foundation/data/content.h"
#include "foundation/flow/flow_scenes.h"
#include "foundation/flow/scene_names.h"
#include "lobby/lobby_scene.h"
#include "platform/ads/local_ad_network.h"
#include "platform/backend/local_backend.h"
#include "platform/signin/local_sign_in.h"
#include "platform/store/local_store.h"
#include "puzzle/puzzle_scene.h"

namespace gridhold {

ServiceClients LocalServices(const Settings& settings) {
    auto backend = std::make_unique<LocalBackend>(
        LocalBackendSettings{Application::DataFolder(), settings.latestVersion, settings.updateRequired ? "2" : "1"});
    auto ads = std::make_unique<LocalAdNetwork>();
    auto store = std::make_unique<LocalStore>(Application::DataFolder());
    // Sign-in is built on the backend, which ServiceClients declares first and so destroys last.
    auto signIn = std::make_unique<LocalSignIn>(*backend);
    // The bound references stay valid after the return, because moving a unique_ptr does not move
    // the client it points to.
    ads->presenting.Connect(std::bind_front(ShowAdSheet, std::ref(*ads)));
    store->presenting.Connect(std::bind_front(ShowStoreSheet, std::ref(*store)));
    signIn->presenting.Connect(std::bind_front(ShowSignInSheet, std::ref(*signIn)));
    return {std::move(backend), std::move(ads), std::move(store), std::move(signIn)};
}

Status LoadGame() {
    if (const std::optional<std::string> problem = Font::Problem()) return Failure{*problem};
    return LoadContent();
}

// clients_ must stay declared before services_, which is built from the clients already moved into
// it.
Game::Game(ServiceClients clients, const Settings& settings)
    : clients_(std::move(clients)), services_(*clients_.backend, *clients_.ads, *clients_.store, *clients_.signIn) {
    services_.adUnits = settings.adUnits;
    services_.storePage = settings.storePage;
    services_.internetReachable = settings.internetReachable;

    Scenes::Add(TitleScene());
    Scenes::Add(LoadingScene());
    Scenes::Add(LobbyScene());

    Scenes::Add(PuzzleScene());

    Scenes::Add(IntroScene());
    Scenes::Load(SceneName::kTitle);
}

// Runs before the members are destroyed, so the clients still exist while the engine shuts down.
Game::~Game() { Engine::Get().ShutDown(); }

}  // namespace gridhold
