// Every number that shapes the 251 stages. Change them here, then run gridhold-stages to write the table again.
//
// Five stages make a chapter on one map, with a boss in its third and fifth. Five chapters, one for each attribute,
// make a round, which meets all nine bosses; each round brings them back harder or in a later form.
#pragma once

#include <array>
#include <vector>

#include "foundation/data/ids.h"

namespace gridhold::stages {

// A value by stage: straight lines between the points, level beyond the ends.
struct Point {
    int stage;
    double value;
};
using Curve = std::vector<Point>;

inline constexpr int kStagesPerChapter = 5;

// Places in a chapter, from 0.
inline constexpr int kRandomShapesPlace = 1;
inline constexpr int kFirstBossPlace = 2;
inline constexpr int kRandomEnemiesPlace = 3;
inline constexpr int kLastBossPlace = 4;

// Enemies.
inline const Curve kWaves{{0, 1}, {1, 2}, {4, 2}, {6, 3}, {25, 4}, {80, 5}, {160, 6}, {250, 7}};
inline const Curve kEnemyLevel{{1, 1}, {5, 2}, {10, 5}, {25, 13}, {50, 30}, {100, 66}, {150, 104}, {250, 190}};
inline const Curve kSpawnDelay{{0, 2.6}, {5, 2.2}, {25, 1.8}, {100, 1.4}, {250, 1.1}};
// Percent of the enemies; the rest are Normal.
inline const Curve kRareShare{{5, 0}, {10, 15}, {50, 30}, {150, 40}};
inline const Curve kEpicShare{{35, 0}, {100, 12}, {250, 25}};
inline const Curve kLegendaryShare{{130, 0}, {250, 5}};
// A fixed enemy list has this many places, a few of them taken by guests from the next chapter's attribute.
inline const Curve kEnemyKinds{{0, 2}, {5, 3}, {10, 5}, {60, 6}};
inline const Curve kGuestKinds{{0, 1}, {60, 2}};
inline constexpr int kAllAttributesFromStage = 50;

// Bosses: a family is its monster indexes from the first form to the last.
using BossFamily = std::array<int, 3>;
inline constexpr BossFamily kDragon{9, 10, 11};
inline constexpr BossFamily kSnake{17, 18, 19};
inline constexpr BossFamily kWolf{20, 21, 22};
inline constexpr BossFamily kPhantom{23, 24, 25};
inline constexpr BossFamily kSpider{26, 27, 28};
inline constexpr BossFamily kBat{40, 41, 42};
inline constexpr BossFamily kHermitKing{43, 44, 45};
inline constexpr BossFamily kSunflower{67, 68, 69};
inline constexpr BossFamily kBee{71, 72, 72};

struct Chapter {
    int attribute;
    BossFamily firstBoss;
    BossFamily lastBoss;
};
inline constexpr std::array kChapters{
    Chapter{Attribute::Wind, kSunflower, kPhantom},  Chapter{Attribute::Water, kBat, kHermitKing},
    Chapter{Attribute::Electric, kBee, kWolf},       Chapter{Attribute::Fire, kSnake, kDragon},
    Chapter{Attribute::Ground, kSunflower, kSpider},
};

struct Round {
    int form;          // 0 to 2
    int difficulty;    // 1 to 3
    int middleBosses;  // before a chapter's last boss, each one form earlier
};
inline constexpr std::array kRounds{
    Round{0, 1, 0}, Round{0, 2, 1}, Round{1, 1, 1}, Round{1, 2, 1}, Round{2, 1, 1},
    Round{2, 2, 1}, Round{2, 2, 2}, Round{2, 3, 1}, Round{2, 3, 2}, Round{2, 3, 2},
};
inline const Curve kBossLevelLead{{0, 2}, {25, 3}, {250, 10}};  // over the stage's enemies

// The stage's own shapes.
inline const Curve kShapeLevel{{1, 1}, {5, 3}, {10, 5}, {25, 12}, {50, 26}, {100, 56}, {150, 90}, {250, 165}};
inline const Curve kShapeKinds{{0, 3}, {20, 4}};
inline const Curve kHighestShapeTier{{0, 0}, {3, 1}, {12, 2}, {40, 3}, {120, 4}};
inline constexpr int kRandomShapesFromStage = 12;

// Rewards. Every clear pays kRepeatShare of the gold, experience and grade-up items; a first clear adds the full
// experience and grade-up items, gems and a prize.
inline constexpr double kRepeatShare = 0.35;
// Experience: enough for this many blocks and monsters to keep up with the enemies.
inline constexpr double kUnitsKeptUp = 5;
inline constexpr double kLeastExperience = 500;
inline const Curve kGold{{0, 200}, {25, 1200}, {100, 6000}, {250, 20000}};
inline const Curve kGems{{0, 50}, {50, 100}, {250, 300}};
inline constexpr int kBossGemFactor = 2;
inline const Curve kGradeUpItems{{0, 2}, {20, 4}, {50, 12}, {100, 32}, {250, 70}};
inline const Curve kEvolveItems{{0, 3}, {50, 10}, {250, 40}};
inline const Curve kNormalTickets{{0, 2}, {50, 8}, {250, 40}};

}  // namespace gridhold::stages
