// What must hold after every frame of a stage: cells and blocks agree, no block is in a pool twice or in a pool and in
// play, and a stage that has ended stays so. (An ObjectPool reports a double return itself.)
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {

class Block;

class StageWatch {
public:
    // A line for each breach; none outside a stage.
    std::vector<std::string> Check();

private:
    void CheckCells();
    void CheckBlocksInPlay();
    void CheckPools();
    void CheckFinalState();

    std::vector<std::string> breaches_;
    Handle<PuzzleManager> stage_;
    std::optional<PuzzleManager::PuzzleState> ending_;
    std::map<const Block*, double> adriftSince_;
};

}  // namespace gridhold
