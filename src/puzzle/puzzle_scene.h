#pragma once

#include "engine/scene/scenes.h"

namespace gridhold {

// A stage: the board with its slots, the battle in front of it, and the display over both.
SceneDefinition PuzzleScene();

}  // namespace gridhold
