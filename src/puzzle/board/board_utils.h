// The operations of Utils that need the stage's board.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/routine.h"

namespace gridhold::Utils {

// Lock a line for `time` seconds. The caller starts the routine; the lock is lifted even if the routine is cut short.
Routine UnableRowLine(int rowID, float time);
Routine UnableColLine(int colID, float time);

// The world position of a random cell: of any, or of one in the rows from `minRow` to `maxRow`, both included.
Vec3 FindRandomBlockPosition();
Vec3 FindBlockRowCondition(int minRow, int maxRow);

}  // namespace gridhold::Utils
