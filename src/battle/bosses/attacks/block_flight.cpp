/*
 * Finds a block that still stands in a cell, throws it through the air, and gives it back
 * afterwards.
 */
#include "battle/bosses/attacks/block_flight.h"

#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"

namespace gridhold {

// Null for an empty cell and for a block that cannot attack or is being matched.
Block* StandingBlock(const BoardCell& cell) {
    Block* block = cell.placeBlock;
    return block && block->CanAttackTarget() && block->blkState != Block::BlockState::Match ? block : nullptr;
}

Tween TossBlock(Block& block, Vec3 offset, float height, Vec3 axis, float turns, float seconds) {
    Object& object = block.Owner();
    const auto fly = [=, &object, start = object.Position()](float share) {
        // The arc adds 4 * height * 0.25 = height at half the way and nothing at either end.
        object.SetPosition(start + offset * share + kUp * (4 * height * share * (1 - share)));
        object.SetRotation(glm::angleAxis(2 * kPi * turns * share, axis));
    };
    return tween::Value(object, 0, 1, seconds, fly).SetEase(Ease::OutQuart);
}

void DiscardBlock(Block& block) {
    // Undoes the turn that a toss leaves behind before the block is returned.
    block.Owner().SetRotation(kNoRotation);
    block.ReturnBlock();
}

}  // namespace gridhold
