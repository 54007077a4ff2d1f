// What a broken line is worth.
#pragma once

#include <span>

namespace gridhold {

inline constexpr int kBoardSide = 8;

enum class LineDirection { Row, Column };

// One block of a line, as its attack counts it.
struct LineShare {
    int att = 0;
    int level = 1;
    float atkDamage = 0;
    float atkSpeed = 1;
};

// What the lines broken so far multiply the damage of blocks and lines by.
float MatchBonus(int matchCount);

bool CheckSameAttribute(std::span<const LineShare> line);
// A whole number: the blocks' mean damage a second, with the bonus, and half as much again for a single attribute.
float GetMatchAttackDamage(std::span<const LineShare> line, int matchCount);
// The attribute whose blocks' levels add up highest; a coin settles each tie.
int GetMatchAtt(std::span<const LineShare> line);

}  // namespace gridhold
