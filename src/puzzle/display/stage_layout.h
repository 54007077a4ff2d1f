// How the stage's display and its windows look.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/node.h"

namespace gridhold {

class PuzzleManager;
class PuzzleUIManager;
struct StageData;

// Two of these fill a row of a window.
inline const Vec2 kHalfButton{340, 140};

std::string StageLabel(int stage);

// The whole display; needs the stage's controller to exist.
ui::Node StageDisplayLayout(PuzzleUIManager& display);

ui::Node StartWindow(PuzzleManager& stage, const StageData& row);
ui::Node PauseWindow(PuzzleManager& stage, PuzzleUIManager& display);
ui::Node GameOverWindow(PuzzleManager& stage, PuzzleUIManager& display);
// A button that starts a stage, and shows the energy that this costs.
ui::Node StageButton(std::string key, Action action);

}  // namespace gridhold
