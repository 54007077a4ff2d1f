// What an account that spends only what it earns has on reaching a stage. The rewards are sized to pay for it, the
// enemies to match it, and `gridhold-pilot campaign` shows that it is what such an account really has.
//
// It raises a squad of five starter blocks, one of each attribute, and benches the one that the map resists.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/data/records.h"

namespace gridhold::stages {

// In the order in which they are promoted.
inline constexpr std::array kSquad{"404_2_0", "406_3_0", "402_0_0", "303_4_0", "101_1_0"};

// The four of the squad that play on a map of that attribute.
std::vector<std::string> LineUp(int mapAtt);

struct FairDeck {
    int playerLevel = 1;
    std::vector<BlockData> squad;
    std::vector<MonsterData> allies;  // the two starters, or what they have evolved into
};
FairDeck FairDeckAt(int stage);

// The level of the squad's best block, with a fraction for its experience.
double FairLevel(int stage);

}  // namespace gridhold::stages
