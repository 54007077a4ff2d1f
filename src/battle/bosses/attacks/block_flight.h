// Blocks that a boss sends through the air. A flight is a tween of the block, so it outlives the boss and ends early
// only when the block does.
#pragma once

#include "engine/tween/tween.h"

namespace gridhold {

class Block;
class BoardCell;

// The cell's block, unless it is still landing, breaking with its line or dead.
Block* StandingBlock(const BoardCell& cell);

// Moves a block by `offset` over an arc of that height, fast at first, turning it `turns` times about `axis`.
Tween TossBlock(Block& block, Vec3 offset, float height, Vec3 axis, float turns, float seconds);

// Upright again, and back to its pool.
void DiscardBlock(Block& block);

}  // namespace gridhold
