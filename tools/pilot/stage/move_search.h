// Choosing where to drop a shape, from what a person sees of a stage. A board is 64 bits: bit 8 * row + column.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace gridhold {

using BoardBits = std::uint64_t;

struct SeenShape {
    int slot = 0;
    BoardBits cells = 0;  // with its bounding box in the top left corner
    int rows = 0;
    int cols = 0;
};

struct SeenStage {
    BoardBits blocks = 0;
    BoardBits blocked = 0;  // by monsters and obstacles
    std::vector<SeenShape> shapes;
    std::uint8_t enemyLanes = 0;
    bool bossInSight = false;
    std::vector<int> demands;  // of LineDemand: what a match mission still asks for
};

struct Move {
    int slot = 0;
    // Where the top left corner of the shape's bounding box goes.
    int row = 0;
    int col = 0;
};

std::vector<Move> AllMoves(const SeenStage& seen);
// The first move of the best order and places that it finds for all the shapes on offer.
std::optional<Move> BestMove(const SeenStage& seen);

}  // namespace gridhold
