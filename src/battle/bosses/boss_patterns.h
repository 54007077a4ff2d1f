// The rows of the boss tables as a boss uses them: lists parsed, and counts raised by the boss's grade.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/boss_rows.h"

namespace gridhold {

// Added to the least and the most of a volley, a drop or a summons.
constexpr int GradeBonus(int gradeNum) { return (gradeNum + 1) / 2; }

struct ProjectilePattern {
    static ProjectilePattern ConvertProjectilePattern(const BaseProjectilePatternData& row, int gradeNum);

    // From the least up to but excluding the most.
    int DrawCount() const;

    std::string patternID;
    int effectID = 0;
    int projectileType = 0;
    int targetType = 0;
    int moveType = 0;
    float projectileVelocity = 1;
    float projectileScale = 1;
    int minProjectileCount = 0;
    int maxProjectileCount = 0;
    bool isExplode = false;
    float explodeScale = 0;
    float damageRate = 0;
    float exDamageRate = 0;
};

struct BossObstaclePattern {
    static BossObstaclePattern ConvertObstaclePattern(const BaseObstaclePatternData& row, int gradeNum);

    std::string patternID;
    int obstacleID = 0;
    int obstacleType = 0;
    float obstacleTime = 0;
    int obstalceHp = 0;
    float obstacleVelocity = 1;
    float obstacleScale = 1;
    bool isCollide = false;
    bool isExplode = false;
    float explodeScale = 0;
    int minObstacleCount = 0;
    int maxObstacleCount = 0;
    float intervalTime = 0;
};

struct BossSummonPatternData {
    static BossSummonPatternData ConvertSummonPattern(const BaseBossSummonPatternData& row, int gradeNum);

    int LevelBelow(int bossLevel) const;

    std::vector<int> sMonID;
    int minCount = 0;
    int maxCount = 0;
    int sMonLevelGap = 0;
    float summonTime = 0;
};

// What a match mission may ask for.
namespace LineDemand {
enum : int { Random = -1, Any, Row, Column };
inline constexpr int kCount = 3;
}  // namespace LineDemand

struct BossMatchPatternData {
    static BossMatchPatternData ConvertMatchPattern(const BaseBossMatchPatternData& row);

    float limitTime = 0;
    int matchCount = 0;
    std::vector<int> matchType;  // of LineDemand
    bool isOrder = false;
};

struct BaseBossPowerPatternData {
    int type = 0;
    int diffLevel = 0;  // the lowest difficulty at which it is used
    std::string id;
};

struct BaseBossMissionPatternData {
    int type = 0;
    int diffLevel = 0;
    float startHp = 0;  // percent
    std::string id;
};

// All of them, whatever the difficulty: bosses read these by position.
std::vector<BaseBossPowerPatternData> PowerEntriesOf(const BaseBossPatternData& row);
// Only those that exist at that difficulty.
std::vector<BaseBossMissionPatternData> MissionEntriesOf(const BaseBossPatternData& row, int diffLevel);

}  // namespace gridhold
