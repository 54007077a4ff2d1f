/*
 * Works out a broken line's damage and attribute from the shares of its blocks.
 */
#include "puzzle/lines/line_rules.h"

#include <algorithm>
#include <array>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "foundation/data/ids.h"

namespace gridhold {

namespace {
constexpr float kBonusALine = 0.1f;
constexpr float kSameAttributeFactor = 1.5f;
}  // namespace

float MatchBonus(int matchCount) { return kBonusALine * static_cast<float>(matchCount) + 1; }

// The size test makes a lone block count as mixed and keeps line[0] from being read on an empty
// line.
bool CheckSameAttribute(std::span<const LineShare> line) {
    return line.size() > 1 && std::ranges::all_of(line, [&](const LineShare& each) { return each.att == line[0].att; });
}

float GetMatchAttackDamage(std::span<const LineShare> line, int matchCount) {
    float sum = 0;
    for (const LineShare& block : line) sum += block.atkDamage * block.atkSpeed;
    // Eight blocks of damage 10 and speed 1 after two lines give 80 * 1.2 / 8 = 12, or 18 with one
    // attribute. The divisor stays 8 even for fewer shares.
    float damage = sum * MatchBonus(matchCount) / kBoardSide;
    if (CheckSameAttribute(line)) damage *= kSameAttributeFactor;
    return static_cast<float>(RoundHalfEven(damage));
}

int GetMatchAtt(std::span<const LineShare> line) {
    std::array<int, Attribute::kCount> levels{};
    for (const LineShare& block : line) levels[block.att] += block.level;

    int best = Attribute::Fire;
    // Each tie is settled against the best so far, so of three equal attributes the last wins half
    // the time.
    for (int att = best + 1; att < Attribute::kCount; ++att) {
        if (levels[att] > levels[best] || (levels[att] == levels[best] && Random::Range(0, 2) == 1)) best = att;
    }
    return best;
}

}  // namespace gridhold
