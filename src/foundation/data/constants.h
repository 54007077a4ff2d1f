// The balance of the game in one place: prices, limits, draw odds and the multipliers of the two growths.
#pragma once

#include <array>

namespace gridhold {

namespace CONSTANTS {
inline constexpr int maxStage = 250;
// A critical hit's extra damage, as a share of the attacker's attack.
inline constexpr float criticalDamage = 0.8f;
// Defence takes def / (def + this) off a hit.
inline constexpr float blockDefConst = 10000;
inline constexpr float monsterDefConst = 10000;

inline constexpr int blockDeckCount = 4;
inline constexpr int monsterDeckCount = 2;
inline constexpr int addInventoryCount = 20;
inline constexpr int baseBlockInventoryCount = 80;
inline constexpr int baseMonsterInventoryCount = 80;
inline constexpr int baseDeckGroupCount = 2;
inline constexpr int maxDeckGroupCount = 5;
inline constexpr int maxWaveBoxCount = 3;
inline constexpr int maxInventoryCount = 200;
inline constexpr int maxGradeNum = 5;
inline constexpr int maxLevel = 200;
inline constexpr int oneWaveInsEnemyCount = 10;

inline constexpr int baseBlockRefreshCost = 100;  // gold
inline constexpr int startEnergyPrice = 10;       // energy
inline constexpr int hatchTimePrice = 2;          // gems a remaining minute
inline constexpr int expandDeckGroupPrice = 500;  // gems
inline constexpr int expandInventoryPrice = 200;  // gems

// Seconds.
inline constexpr int energyChargeInterval = 120;
inline constexpr int freeNormalSummonInterval = 21600;
inline constexpr int freeHighSummonInterval = 43200;
inline constexpr int hatchTimeReduceInterval = 21600;

// The highest level of each grade.
inline constexpr std::array maxLevelList{10, 30, 60, 100, 150, 200};
inline constexpr std::array className{"NORMAL", "RARE", "EPIC", "LEGENDARY"};

// Draw odds out of 10000, by class or by grade.
inline constexpr std::array monsterNormalGachaClassProbability{7500, 2250, 250};
inline constexpr std::array monsterRareGachaClassProbability{6500, 3150, 345, 5};
inline constexpr std::array monsterNormalGachaGradeProbability{7000, 2500, 490, 10};
inline constexpr std::array monsterRareGachaGradeProbability{6500, 3000, 455, 34, 10, 1};
inline constexpr std::array blockNormalGachaGradeProbability{7000, 2500, 490, 10};
inline constexpr std::array blockHighGachaGradeProbability{6500, 3000, 455, 34, 10, 1};
}  // namespace CONSTANTS

namespace BlockStatusValue {
inline constexpr std::array shapeLevelValue{1.0f, 1.2f, 1.4f, 1.6f, 1.8f};
inline constexpr std::array pieceLevelValue{1.0f, 1.2f, 1.4f, 1.6f, 1.8f};
inline constexpr std::array detectionLevelBaseValue{1, 1, 1, 2, 2, 2};  // by grade
inline constexpr std::array addDetectionLevelValue{0, 0, 1, 2, 2};      // by level band
inline constexpr std::array addStatusLevel{40, 80, 120, 160, 200};      // the level at which each band begins
inline constexpr float baseAtkDelay = 1;
}  // namespace BlockStatusValue

namespace MonsterStatusValue {
// Growth a level, by attribute.
inline constexpr std::array hpValue{60, 80, 120, 50, 60};
inline constexpr std::array atkValue{35, 20, 10, 30, 10};
inline constexpr std::array defValue{10, 20, 15, 20, 35};
inline constexpr std::array monClassValue{1.0f, 1.5f, 2.5f, 3.5f};
inline constexpr std::array monRareValue{1.0f, 1.2f, 1.5f};  // by rarity - 1
inline constexpr float baseMonAtkDelay = 1;
}  // namespace MonsterStatusValue

namespace GradeStatusValue {
// Growth a grade, by attribute.
inline constexpr std::array mpValue{20, 15, 15, 10, 10};
inline constexpr std::array monCriValue{4.0f, 2.0f, 2.0f, 2.0f, 2.0f};
inline constexpr std::array monAvoidValue{1.0f, 2.0f, 2.0f, 4.0f, 2.0f};
inline constexpr std::array monsterAtkSpeedValue{0.2f, 0.3f, 0.3f, 0.4f, 0.2f};
inline constexpr std::array gradeValue{1.0f, 1.2f, 2.0f, 3.0f, 4.0f, 5.0f};  // by grade
}  // namespace GradeStatusValue

}  // namespace gridhold
