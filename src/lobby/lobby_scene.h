#pragma once

#include "engine/scene/scenes.h"

namespace gridhold {

// "Lobby": the hub between stages.
SceneDefinition LobbyScene();

}  // namespace gridhold
