// The scenes that lead from launch into the game.
#pragma once

#include "engine/scene/scenes.h"

namespace gridhold {

// Also makes the managers that live for the whole run. OutsideServices must exist, and the content be loaded.
SceneDefinition TitleScene();
SceneDefinition LoadingScene();
SceneDefinition IntroScene();

}  // namespace gridhold
