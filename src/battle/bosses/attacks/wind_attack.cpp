/*
 * Drives a gust with a body of constant velocity and lets contacts do the rest. When it enters a
 * cell whose block can leave, a tween tosses that block while the gust runs on. The cell is
 * emptied at once, but the next cell takes the block only when the hop ends and stays reserved
 * until then. SetWindAttack has to come before a move, since contact with the effect wall calls
 * the callback that it stores.
 */
#include "battle/bosses/attacks/wind_attack.h"

#include <array>

#include "battle/bosses/attacks/block_flight.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "foundation/services/utils.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/board_utils.h"
#include "puzzle/board/game_play.h"
#include "puzzle/layers.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {
namespace {

struct Heading {
    int rows;
    int cols;
    float iPosValue;  // where a random gust starts, along its own axis

    // Row numbers grow toward negative z, hence the minus: Down, with rows 1 and cols 0, gives (0,
    // 0, -1). Each step has length 1, so a velocity multiplied by it stays a plain speed.
    Vec3 Step() const { return {static_cast<float>(cols), 0, static_cast<float>(-rows)}; }
};
// Indexed by Direction, so the order must stay Down, Left, Up, Right.
constexpr std::array<Heading, 4> kHeadings{{{1, 0, 4.5f}, {0, -1, 6}, {-1, 0, -10.5f}, {0, 1, -6}}};

constexpr float kGustSize = 0.4f;  // well within one line
constexpr float kGustLift = 0.15f;
constexpr float kFlightTime = 1;
constexpr float kHopHeight = 2;
constexpr float kFlingDistance = 10;
constexpr float kFlingHeight = 5;
constexpr float kFlingTurns = 5;

void ReplaceBlock(Block& block, BoardCell& cell, bool changedRow) {
    block.Owner().SetRotation(kNoRotation);
    cell.PlaceBlock(block);
    // A hop to another row stays in its column, so only the row gains a block and can become full;
    // a sideways hop is the reverse.
    if (changedRow) {
        GamePlay::Instance()->CheckBreakHorizontalLine(cell.rowID);
    } else {
        GamePlay::Instance()->CheckBreakVerticalLine(cell.colID);
    }
    // The shapes that fit are other ones now, and may be none.
    BlockSpawnManager::Instance()->CheckOnBoardShapeStatus();
}

// Runs on the cell, which outlasts the gust and its boss, so that the reservation always ends.
Routine AwaitLanding(BoardCell* cell, Handle<Block> block, Tween hop, bool changedRow) {
    cell->isReserved = true;
    co_await tween::Finished(hop);
    cell->isReserved = false;
    // The block may have gone or changed during the hop, so it is tested again before it is
    // placed.
    if (!block || !block->CanAttackTarget()) co_return;
    // Something else may have filled the cell in the meantime; the block that arrives late is the
    // one destroyed.
    if (cell->IsPlaced()) {
        block->DestroyBlock();
    } else {
        ReplaceBlock(*block, *cell, changedRow);
    }
}

}  // namespace

void WindAttack::OnAttach() {
    Owner().layer = Layer::kWind;
    rigid = &Owner().Add<Body>();
    Owner().Add<BoxCollider>(Vec3{kGustSize}, kUp * kGustLift);
}

void WindAttack::SetWindAttack(std::string returnIndex, ReturnCallBack giveBack) {
    returnID = std::move(returnIndex);
    returnCallBack = std::move(giveBack);
}

void WindAttack::MoveWindAttack(float velocity, int direction, Vec3 iPos) {
    dirType = direction;
    const Vec3 step = kHeadings[dirType].Step();
    Owner().SetPosition(iPos).SetRotation(LookRotation(step));
    Owner().SetActive(true);
    rigid->velocity = step * velocity;
}

void WindAttack::MoveRandomWindAttack(float velocity) {
    const int direction = Random::Range(0, static_cast<int>(kHeadings.size()));
    const float start = kHeadings[direction].iPosValue;
    if (direction == Left || direction == Right) {
        const int row = Random::Range(0, PuzzleManager::totalRow);
        MoveWindAttack(velocity, direction, {start, 0, Utils::GetMoveZPos(row)});
        StartRoutine(Utils::UnableRowLine(row, kLockTime));
    } else {
        const int col = Random::Range(0, PuzzleManager::totalCol);
        MoveWindAttack(velocity, direction, {Utils::GetMoveXPos(col), 0, start});
        StartRoutine(Utils::UnableColLine(col, kLockTime));
    }
}

void WindAttack::OnContactEnter(Collider& other) {
    if (other.HasTag(Tag::kEffectWall)) return returnCallBack(returnID, Owner());
    BoardCell* cell = other.Owner().Get<BoardCell>();
    if (!cell || !CanLeave(*cell)) return;
    // The block must be read and sent off before ClearCell, which empties the cell that it is
    // taken from.
    WindMoveBlock(*cell->placeBlock, NextCell(*cell));
    cell->ClearCell();
}

BoardCell* WindAttack::NextCell(const BoardCell& cell) const {
    return GamePlay::Instance()->CellAt(cell.rowID + kHeadings[dirType].rows, cell.colID + kHeadings[dirType].cols);
}

// The gust empties each cell long before a hop into it ends, so a chain of blocks moves if its last one can.
bool WindAttack::CanLeave(const BoardCell& cell) const {
    // Looks ahead until it finds a gap, the edge or an obstacle. With blocks in columns 2, 3 and
    // 4, a gust to the right moves the first if column 5 is free, and none of them if column 5 is
    // reserved.
    if (!StandingBlock(cell)) return false;
    const BoardCell* next = NextCell(cell);
    return !next || (!next->isReserved && (!next->IsPlaced() || CanLeave(*next)));
}

void WindAttack::WindMoveBlock(Block& block, BoardCell* next) const {
    const Vec3 step = kHeadings[dirType].Step();
    const Vec3 axis = glm::cross(kUp, step);
    // Past the edge there is no cell to reserve or land in, so the block is discarded when its
    // toss completes.
    if (!next) {
        TossBlock(block, step * kFlingDistance, kFlingHeight, axis, kFlingTurns, kFlightTime).OnComplete([&block] {
            DiscardBlock(block);
        });
        return;
    }
    // The block carries its new place from the start of the hop, though the cell does not hold it
    // until the landing.
    block.rowID = next->rowID;
    block.colID = next->colID;
    const Vec3 landing{next->Position().x, Block::kStandingHeight, next->Position().z};
    const Tween hop = TossBlock(block, landing - block.Owner().Position(), kHopHeight, axis, 1, kFlightTime);
    next->StartRoutine(AwaitLanding(next, ForThisLife(block), hop, kHeadings[dirType].rows != 0));
}

}  // namespace gridhold
