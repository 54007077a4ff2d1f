/*
 * Turns rows of the boss tables into the structs that bosses fight with. The converters copy a row
 * field by field, and all but the match one raise the least and the most count by the same
 * GradeBonus. Lists stored as text are split on the way. PowerEntriesOf and MissionEntriesOf join
 * parallel lists by index into single entries, so the lists of one row must keep the same order.
 * No function here keeps state between calls.
 */
#include "battle/bosses/boss_patterns.h"

#include "engine/core/random.h"
#include "foundation/data/list_text.h"

namespace gridhold {
namespace {

constexpr int kNoEntry = -1;

}  // namespace

// Both bounds rise together, so the spread stays as the row has it. A row of 2 to 4 at grade 3
// gains (3 + 1) / 2 = 2 and becomes 4 to 6, from which DrawCount gives 4 or 5.
ProjectilePattern ProjectilePattern::ConvertProjectilePattern(const BaseProjectilePatternData& row, int gradeNum) {
    return {.patternID = row.patternID,
            .effectID = row.effectID,
            .projectileType = row.projectileType,
            .targetType = row.targetType,
            .moveType = row.moveType,
            .projectileVelocity = row.velocity,
            .projectileScale = row.scale,
            .minProjectileCount = row.minCount + GradeBonus(gradeNum),
            .maxProjectileCount = row.maxCount + GradeBonus(gradeNum),
            .isExplode = row.isExplode,
            .explodeScale = row.explodeScale,
            .damageRate = row.damageRate,
            .exDamageRate = row.exDamageRate};
}

int ProjectilePattern::DrawCount() const { return Random::Range(minProjectileCount, maxProjectileCount); }

BossObstaclePattern BossObstaclePattern::ConvertObstaclePattern(const BaseObstaclePatternData& row, int gradeNum) {
    return {.patternID = row.patternID,
            .obstacleID = row.effectID,
            .obstacleType = row.obstacleType,
            .obstacleTime = row.obstacleTime,
            .obstalceHp = row.obstacleHp,
            .obstacleVelocity = row.velocity,
            .obstacleScale = row.scale,
            .isCollide = row.isCollide,
            .isExplode = row.isExplode,
            .explodeScale = row.explodeScale,
            .minObstacleCount = row.minCount + GradeBonus(gradeNum),
            .maxObstacleCount = row.maxCount + GradeBonus(gradeNum),
            .intervalTime = row.intervalTime};
}

BossSummonPatternData BossSummonPatternData::ConvertSummonPattern(const BaseBossSummonPatternData& row, int gradeNum) {
    return {.sMonID = SplitInts(row.sMonID),
            .minCount = row.minCount + GradeBonus(gradeNum),
            .maxCount = row.maxCount + GradeBonus(gradeNum),
            .sMonLevelGap = row.sMonLevelGap,
            .summonTime = row.summonTime};
}

// Never below level 1: a gap of 3 turns boss level 10 into 7, and a gap of 5 turns boss level 2
// into 1.
int BossSummonPatternData::LevelBelow(int bossLevel) const { return std::max(bossLevel - sMonLevelGap, 1); }

BossMatchPatternData BossMatchPatternData::ConvertMatchPattern(const BaseBossMatchPatternData& row) {
    std::vector<int> demands = SplitInts(row.matchType);
    // The result is never empty. A leading Random swallows whatever follows it, so -1 and then 2
    // becomes a single Random.
    if (demands.empty() || demands.front() == LineDemand::Random) demands = {LineDemand::Random};
    return {row.limitTime, row.matchCount, std::move(demands), row.isOrder};
}

std::vector<BaseBossPowerPatternData> PowerEntriesOf(const BaseBossPatternData& row) {
    const std::vector<int> types = SplitInts(row.powerPattern);
    const std::vector<int> difficulties = SplitInts(row.pPatternDiff);
    const std::vector<std::string> ids = SplitList(row.pPatternID);
    std::vector<BaseBossPowerPatternData> entries;
    // The shortest list sets the count, so an entry that lacks its difficulty or its id is
    // dropped.
    for (std::size_t i = 0; i < std::min({types.size(), difficulties.size(), ids.size()}); ++i) {
        // A skipped place leaves no gap: types 4, -1, 6 give two entries, with 6 at position 1.
        if (types[i] != kNoEntry) entries.push_back({types[i], difficulties[i], ids[i]});
    }
    return entries;
}

std::vector<BaseBossMissionPatternData> MissionEntriesOf(const BaseBossPatternData& row, int diffLevel) {
    const std::vector<int> types = SplitInts(row.missionPattern);
    // Only the first type is tested, and -1 there means that the row has no missions.
    if (types.empty() || types.front() == kNoEntry) return {};
    const std::vector<int> difficulties = SplitInts(row.mDiffCondition);
    const std::vector<float> percentages = SplitFloats(row.mHpCondition);
    const std::vector<std::string> ids = SplitList(row.mPatternID);
    std::vector<BaseBossMissionPatternData> entries;
    for (std::size_t i = 0; i < std::min({types.size(), difficulties.size(), percentages.size(), ids.size()}); ++i) {
        // The bound is inclusive: an entry of difficulty 1 is kept at levels 1 and above.
        if (diffLevel >= difficulties[i]) entries.push_back({types[i], difficulties[i], percentages[i], ids[i]});
    }
    return entries;
}

}  // namespace gridhold
