/*
 * Wraps line locks as routines and picks random cells by their index in the row-by-row grid.
 */
#include "puzzle/board/board_utils.h"

#include "engine/core/random.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"

namespace gridhold::Utils {
namespace {

Routine UnableLine(LineDirection direction, int index, float time) {
    // LockLine sets its own timer for the release; the wait below just lasts as long as the lock.
    GamePlay::Instance()->LockLine(direction, index, time);
    co_await WaitForSeconds(time);
}

}  // namespace

Routine UnableRowLine(int rowID, float time) { return UnableLine(LineDirection::Row, rowID, time); }

Routine UnableColLine(int colID, float time) { return UnableLine(LineDirection::Column, colID, time); }

Vec3 FindRandomBlockPosition() { return FindBlockRowCondition(0, kBoardSide - 1); }

Vec3 FindBlockRowCondition(int minRow, int maxRow) {
    const auto firstOf = [](int row) { return std::clamp(row, 0, kBoardSide - 1) * kBoardSide; };
    // On a board 8 wide, rows 2 to 3 give the indices 16 to 31. Rows off the board are clamped,
    // and minRow must not exceed maxRow.
    return GamePlay::Instance()->boardGrid[Random::Range(firstOf(minRow), firstOf(maxRow) + kBoardSide)]->Position();
}

}  // namespace gridhold::Utils
