// Every number that shapes the 251 stages. Change them here, then run gridhold-stages to write the table again.
//
// Five stages make a chapter on one map, with a boss in its third and fifth. Five chapters, one for each attribute,
// make a round, which meets all nine bosses; each round brings them back harder or in a later form.
//
// No level is given here. Enemies and bosses get the level at which they press the fair deck (fair_deck.h) as hard as
// the curves below ask, by the estimates of threat.h.
#pragma once

#include <array>

#include "foundation/data/ids.h"
#include "stages/curve.h"

namespace gridhold::stages {

inline constexpr int kStagesPerChapter = 5;

// The character of each stage of a chapter.
enum class Boss { None, First, Last };
struct Place {
    int extraWaves = 0;
    double spacing = 1;   // times the spawn delay
    double elites = 1;    // times the shares of the higher classes
    double pressure = 1;  // times the threat
    Boss boss = Boss::None;
    bool randomEnemies = false;
    bool randomShapes = false;
};
inline constexpr std::array<Place, kStagesPerChapter> kPlaces{{
    {.pressure = 0.85},                                                         // a new map, gently
    {.extraWaves = 2, .spacing = 0.7, .elites = 0.4, .randomShapes = true},     // a swarm
    {.extraWaves = -1, .pressure = 0.9, .boss = Boss::First},                   // the lesser boss
    {.spacing = 1.25, .elites = 1.4, .pressure = 1.05, .randomEnemies = true},  // a few heavy strangers
    {.boss = Boss::Last},                                                       // the lord of the map
}};

// A newcomer meets the first chapter with the starter deck, no ally and a shape every five seconds or so, where the
// curves ask for a fair deck four levels higher by the map's lord. Its stages ask for this much of the threat, space
// the enemies this much wider and give a boss this much of its lines.
inline constexpr int kFirstSteps = 5;
inline constexpr double kFirstStepsPressure = 0.15;
inline constexpr double kFirstStepsSpacing = 1.25;
inline constexpr double kFirstStepsBossLines = 0.45;

// Enemies.
inline const Curve kThreat{{1, 0.9},  {5, 1.05},   {12, 3.8},   {30, 7.8},  {55, 9.8},
                           {80, 9.8}, {110, 11.4}, {170, 12.6}, {250, 11.2}};
inline const Curve kWaves{{1, 2}, {4, 3}, {10, 4}, {60, 5}, {160, 6}, {250, 7}};
inline const Curve kSpawnDelay{{0, 2.6}, {5, 2.4}, {25, 2.1}, {100, 1.9}, {250, 1.7}};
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
    Round{0, 1, 0}, Round{0, 2, 1}, Round{1, 1, 1}, Round{1, 2, 1}, Round{1, 3, 1},
    Round{2, 1, 1}, Round{2, 2, 1}, Round{2, 2, 2}, Round{2, 3, 1}, Round{2, 3, 2},
};
// How many lines it takes to fell a boss, not counting its missions.
inline const Curve kLastBossLines{{5, 5}, {25, 8}, {100, 11}, {250, 18}};
inline constexpr double kFirstBossShare = 0.75;
inline constexpr double kMiddleBossShare = 0.45;

// The stage's own shapes are few and weaker than the fair deck, or they would win without one.
inline constexpr double kFixedShapeLevelShare = 0.55;
inline constexpr double kRandomShapeLevelShare = 0.35;
inline const Curve kShapeKinds{{0, 2}, {40, 3}};
inline const Curve kHighestShapeTier{{0, 0}, {3, 1}, {12, 2}, {40, 3}, {120, 4}};
inline constexpr int kRandomShapesFromStage = 12;

// Rewards. Experience and grade-up items are for a first clear in all; of them, every clear pays kRepeatShare.
inline constexpr double kRepeatShare = 0.3;
// Experience takes this many units along the fair deck's levels: the squad, the allies, and what promotions use up.
inline const Curve kUnitsKeptUp{{0, 7}, {165, 7.3}, {175, 5}};
inline const Curve kGradeUpItems{{0, 4}, {12, 5}, {45, 12}, {100, 48}, {170, 150}, {250, 200}};
inline const Curve kGold{{0, 100}, {25, 400}, {100, 2000}, {250, 7000}};
inline const Curve kNormalTickets{{0, 1}, {10, 1}, {40, 3}, {100, 5}, {250, 8}};
// For a first clear only.
inline const Curve kGems{{0, 50}, {50, 100}, {250, 300}};
inline constexpr int kBossGemFactor = 2;
inline const Curve kEvolveItems{{0, 5}, {50, 10}, {250, 40}};
inline const Curve kTicketPrize{{0, 5}, {50, 6}, {250, 20}};

}  // namespace gridhold::stages
