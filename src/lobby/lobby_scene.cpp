/*
 * Defines the lobby scene by its name, a function that builds its objects and one that lists what
 * to warm up. BuildLobby works from the outside in: the managers, the lobby's interface, the two
 * collection screens within its panels, then what needs those screens. The popups are registered
 * as templates, and the loader and the tutorial receive the finished screens.
 */
#include "lobby/lobby_scene.h"

#include "engine/render/warm_up.h"
#include "engine/ui/preloader.h"
#include "foundation/flow/scene_names.h"
#include "foundation/services/iap_manager.h"
#include "foundation/store/game_manager.h"
#include "lobby/blocks/block_ui_handler.h"
#include "lobby/collection/att_info.h"
#include "lobby/collection/destroy_manager.h"
#include "lobby/collection/gacha_information.h"
#include "lobby/lobby_content.h"
#include "lobby/monsters/monster_ui_handler.h"
#include "lobby/shell/lobby_manager.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "lobby/tutorial/tuto_manager.h"
#include "lobby/widgets/destroy_result.h"

namespace gridhold {
namespace {

// Fills the collections as the lobby opens and has their pictures made meanwhile, so that a tab of 200 opens at once.
class CollectionLoader : public ui::Preloader {
public:
    // Both pointers are dereferenced at once, so neither may be null.
    CollectionLoader(BlockUIHandler* blocks, MonsterUIHandler* monsters) : blocks_(*blocks), monsters_(*monsters) {}

private:
    void OnStart() override {
        // Both screens are filled before they are added, so that their tiles exist when the
        // preloader is given the two trees.
        blocks_.InitializeBlockUI();
        monsters_.InitializeMonsterUI();
        Add(blocks_.Owner());
        Add(monsters_.Owner());
    }

    BlockUIHandler& blocks_;
    MonsterUIHandler& monsters_;
};

template <class Popup, class... Arguments>
void AddPopUp(LobbyUIManager& lobby, Arguments... arguments) {
    // The closure outlives this call, so it copies the arguments. Capturing them by reference
    // would leave it with dead parameters. Each run makes a new widget from the same copies.
    lobby.popUpTemplates[Popup::kName] = [=] { return ui::Widget<Popup>(Popup::Layout, arguments...); };
}

void BuildLobby(Object& root) {
    root.AddChild("GameManager").Add<GameManager>();
    root.AddChild("IAPManager").Add<IAPManager>();
    LobbyManager& world = root.AddChild("Lobby").Add<LobbyManager>();

    LobbyUIManager& lobby = ui::Build<LobbyUIManager>(root, LobbyUIManager::Layout);
    lobby.lobbyManager = world;

    // The panels come from the layout of LobbyUIManager, so that has to be built before either
    // screen.
    auto& blocks = ui::Build<BlockUIHandler>(*lobby.uiPanelArr[LobbyUIManager::kBlockTab], BlockUIHandler::Layout);
    auto& monsters =
        ui::Build<MonsterUIHandler>(*lobby.uiPanelArr[LobbyUIManager::kMonsterTab], MonsterUIHandler::Layout);

    AddPopUp<BlockDestroyManager>(lobby, &blocks);
    AddPopUp<MonsterDestroyManager>(lobby, &monsters);
    AddPopUp<DestroyResult>(lobby);
    AddPopUp<BlockGachaInformation>(lobby);
    AddPopUp<MonsterGachaInformation>(lobby);
    AddPopUp<AttInfo>(lobby);

    // The loader hangs under the lobby's own object, and comes after both screens because it takes
    // their addresses.
    ui::Build(lobby.Owner(), ui::Box().With<CollectionLoader>(&blocks, &monsters));
    ui::Build<TutoManager>(root, TutoManager::Layout, &blocks, &monsters);
}

std::vector<Action> PrepareLobby() {
    const LobbyConfig& config = LobbyContent();
    WarmUpList list{.models = {config.flyer}, .effects = {}, .map = config.map};
    // Each resident's model joins one of two lists. With `fine` set it goes to the finer meshes,
    // otherwise to the ordinary ones beside the flyer.
    for (const Resident& resident : config.residents) {
        (resident.fine ? list.fineModels : list.models).push_back(resident.model);
    }
    return WarmUpJobs(list);
}

}  // namespace

// Only names the two functions. Neither runs here.
SceneDefinition LobbyScene() { return {SceneName::kLobby, BuildLobby, PrepareLobby}; }

}  // namespace gridhold
