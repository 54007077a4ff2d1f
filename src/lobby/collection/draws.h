// What a summon and an egg give. Each draw takes its rolls in a fixed order, so a seed always means the same prizes.
#pragma once

#include <functional>
#include <span>
#include <vector>

namespace gridhold {

struct MonsterStatusData;

// A whole number from `min` to `max`, both included.
using Roll = std::function<int(int min, int max)>;
// From the generator of play.
int PlayRoll(int min, int max);

// The first entry at which the running sum reaches a roll from 1 to the sum of them all.
int DrawIndex(std::span<const int> odds, const Roll& roll);

struct BlockDraw {
    int shapeID = 0;
    int attNum = 0;
    int gradeNum = 0;
};

// Rolls the grade, the shape and the attribute.
BlockDraw DrawBlock(std::span<const int> gradeOdds, std::span<const int> shapeIDs, const Roll& roll);

// Out of 10000.
struct EggOdds {
    std::span<const int> byClass;
    std::span<const int> byGrade;
};

EggOdds OddsOfEgg(int eggID);

struct MonsterDraw {
    const MonsterStatusData* row = nullptr;  // null when no row fits the egg and the class rolled
    int gradeNum = 0;
};

// Rolls the class, a monster of that class and of the egg's attribute if it has one, and the grade.
MonsterDraw DrawMonster(int eggID, std::vector<const MonsterStatusData*> rows, const Roll& roll);

}  // namespace gridhold
