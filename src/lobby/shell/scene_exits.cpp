/*
 * Scene changes for two screens outside the lobby, where going back from a monster returns to the
 * list first.
 */
#include "lobby/shell/scene_exits.h"

#include "engine/scene/scenes.h"
#include "foundation/flow/scene_names.h"

namespace gridhold {

void CollectionManager::LoadLobby() {
    if (infoPanel->IsActiveSelf()) {
        ShowMonster(false);
    } else {
        Scenes::Load(SceneName::kLobby);
    }
}

void CollectionManager::ShowMonster(bool shown) {
    // List and monster view are always switched together, so LoadLobby can tell from infoPanel
    // alone which one shows.
    collectionPanel->SetActive(!shown);
    for (Object* part : {infoPanel, monsterCam, monster}) part->SetActive(shown);
}

void EvolutionManager::GoLobby() { Scenes::Load(SceneName::kLobby); }

// The fifth scene of the build list.
void EvolutionManager::GoPickUpScene() { Scenes::Load(SceneName::kIntro); }

}  // namespace gridhold
