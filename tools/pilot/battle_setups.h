// Fights arranged by hand in the real stage scene, for the tests, the gallery and the benchmarks.
#pragma once

#include "engine/core/handle.h"
#include "pilot/driver.h"
#include "puzzle/lines/line_rules.h"

namespace gridhold {

class Block;
class BossEnemy;
class Enemy;
class NormalEnemy;

// Opens and starts a stage, but holds its waves back.
bool OpenQuietStage(Driver& driver, int stage);

// A block that stands and fights on a free cell.
Block& PutBlock(int row, int col, int att, int level = 1);
Block& PutBlock(int row, int col, const BlockStatusData& status, int level = 1);
// Fills the free cells of a line, which breaks and fires as if the player had completed it.
void CompleteLine(LineDirection direction, int index, int level = 1);

// A wave's enemy, walking from that place.
NormalEnemy& PutEnemy(int monIndex, int level, float x, float z);
// Leaves it that share of its hit points, by a hit that it cannot dodge.
void WearDown(Enemy& enemy, float shareLeft);
inline void Kill(Enemy& enemy) { WearDown(enemy, 0); }

// The busiest fight that the game allows: the board all but full of top-level blocks, twenty enemies, the allies and a
// boss. Nobody dies in it, so it goes on for as long as Sustain is called after each frame.
class HeavyFight {
public:
    explicit HeavyFight(Driver& driver);

    void Sustain();

private:
    Handle<BossEnemy> boss_;
};

}  // namespace gridhold
