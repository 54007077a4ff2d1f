/*
 * Compares cells, blocks, pools and the stage's state, and gathers a line for each disagreement.
 * Check runs the four checks in turn; they append to one shared list, which it hands over. Between
 * calls on the same stage, only the adrift times and the final state are remembered.
 */
#include "pilot/stage/stage_watch.h"

#include "engine/core/time.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {

namespace {
// A gust or a tornado carries a block for three seconds at most.
constexpr double kLongestAdrift = 4;
}  // namespace

std::vector<std::string> StageWatch::Check() {
    // A different manager means another stage or none, so everything remembered is dropped,
    // including block pointers from the stage before.
    if (stage_ != PuzzleManager::Instance()) {
        *this = {};
        stage_ = PuzzleManager::Instance();
    }
    if (!stage_) return {};
    CheckCells();
    CheckBlocksInPlay();
    CheckPools();
    CheckFinalState();
    // Hands the list over and leaves it empty, so the next call starts without these lines.
    return std::exchange(breaches_, {});
}

void StageWatch::CheckCells() {
    for (const BoardCell* cell : GamePlay::Instance()->boardGrid) {
        const Block* block = cell->placeBlock;
        if (!block) continue;
        const auto require = [&](bool holds, const char* what) {
            if (!holds) breaches_.push_back(fmt::format("{} holds a block that {}", cell->Owner().name, what));
        };
        require(block->Cell() == cell, "stands on another cell");
        require(!block->IsPooled() && block->Owner().IsActive(), "is out of play");
        require(!block->isDie, "is dead");
    }
}

void StageWatch::CheckBlocksInPlay() {
    // Rebuilt on each check from the blocks adrift now, so one that finds a cell loses its start
    // time. A block adrift since 10.0 is reported from just after 14.0, at every check until it
    // lands.
    std::map<const Block*, double> adrift;
    for (const auto& child : GamePlay::Instance()->blockParent->Children()) {
        const Block* block = child->Get<Block>();
        if (!block || !block->CanAttackTarget() || block->Cell()) continue;
        const auto earlier = adriftSince_.find(block);
        adrift[block] = earlier == adriftSince_.end() ? Time::Now() : earlier->second;
        if (Time::Now() - adrift[block] > kLongestAdrift) breaches_.push_back(child->name + " fights on with no cell");
    }
    adriftSince_ = std::move(adrift);
}

void StageWatch::CheckPools() {
    std::vector<const Block*> pooled;
    for (const auto& queue : BlockSpawnManager::Instance()->blockQueueDic) {
        pooled.insert(pooled.end(), queue.begin(), queue.end());
    }
    if (std::ranges::any_of(pooled,
                            [](const Block* block) { return !block->IsPooled() || block->Owner().IsActive(); })) {
        breaches_.emplace_back("a block is in its pool and in play");
    }
    // Sorting brings equal pointers together. All queues share this list, so a block in two
    // different pools is found as well.
    std::ranges::sort(pooled);
    if (std::ranges::adjacent_find(pooled) != pooled.end()) breaches_.emplace_back("a block is in its pool twice");
}

void StageWatch::CheckFinalState() {
    // Compared before the update below, which would otherwise overwrite the remembered state with
    // the new one.
    if (ending_ && *ending_ != stage_->GameState()) breaches_.emplace_back("the stage has left its final state");
    if (stage_->HasEnded()) ending_ = stage_->GameState();
}

}  // namespace gridhold
