// Components for a scene that stands apart from the lobby. They change scene at once, without the loading screen.
#pragma once

#include "engine/scene/component.h"

namespace gridhold {

// A list of monsters, and a view of one.
class CollectionManager : public Component {
public:
    void OnClickMonsterSlot() { ShowMonster(true); }
    // Goes back one step: from the monster to the list, and from the list to the lobby.
    void LoadLobby();

    Object* collectionPanel = nullptr;
    Object* infoPanel = nullptr;
    Object* monsterCam = nullptr;
    Object* monster = nullptr;

private:
    void ShowMonster(bool shown);
};

class EvolutionManager : public Component {
public:
    void GoLobby();
    void GoPickUpScene();
};

}  // namespace gridhold
