/*
 * Fills one stage row by turning the curves into shapes, waves, enemies, bosses and rewards.
 * PlanStage passes the row from planner to planner, and their order matters: the threat estimate
 * is built from a row that already has its shapes and waves, and enemies and bosses then get their
 * levels by searching that estimate for the wanted difficulty. Position supplies what depends on
 * the place in the chapter and the round.
 */
#include "stages/stage_plan.h"

#include <fmt/format.h>

#include <ranges>

#include "foundation/data/list_text.h"
#include "stages/fair_deck.h"
#include "stages/rewards.h"
#include "stages/threat.h"

namespace gridhold::stages {
namespace {

constexpr int kWhole = 100;

// The first stages' ease, else 1.
double Eased(const Position& at, double factor) { return at.IsFirstStep() ? factor : 1; }

// How far apart two amounts are, as a ratio.
double Miss(double amount, double wanted) { return std::abs(std::log(amount / wanted)); }

// `measure` grows with the level.
template <class Measure>
int LevelNearest(double wanted, Measure measure) {
    // Finds the first level that reaches `wanted`, then takes it or the one below, whichever is
    // nearer as a ratio. With 4 at level 7 and 9 at level 8, a wanted 6.2 gives level 8, since 9 /
    // 6.2 is less than 6.2 / 4. The search ends before maxLevel, so `above` is maxLevel at most,
    // even if no level is enough. Amounts must be positive for the logarithm.
    const auto levels = std::views::iota(1, CONSTANTS::maxLevel);
    const int above =
        1 + static_cast<int>(std::ranges::partition_point(levels, [&](int level) { return measure(level) < wanted; }) -
                             levels.begin());
    return std::ranges::min({std::max(above - 1, 1), above}, {},
                            [&](int level) { return Miss(measure(level), wanted); });
}

void PlanShapes(const Position& at, const DataTable& table, StageData& row) {
    row.isRndBlkSpawn = at.Character().randomShapes && at.stage >= kRandomShapesFromStage;
    const double share = row.isRndBlkSpawn ? kRandomShapeLevelShare : kFixedShapeLevelShare;
    row.sBlockLevel = std::max(Whole(share * FairLevel(at.stage)), 1);
    if (row.isRndBlkSpawn) {
        row.rndSpawnBlkAtt = std::to_string(Attribute::kAny);
        return;
    }
    std::vector<int> allowed = table.shapeIDList;
    // The curve is not rounded here, so a tier waits until it is fully reached: stage 11 gives
    // 1.89 and still bars tier 2, which enters at stage 12.
    std::erase_if(allowed, [&](int shape) {
        return table.blockStatDataDic.at(BlockKey(shape, 0)).shapeLevel > At(kHighestShapeTier, at.stage);
    });
    // The list runs from small to large, and one from each stretch of it always leaves something small to fill gaps.
    const size_t kinds = WholeAt(kShapeKinds, at.stage);
    // Stretches grow in the ratio 1 : 2 : 3. Twelve shapes in three kinds start at 0, 2 and 6 and
    // end at 12; stage 41 then picks places 1, 4 and 7. The lower bound `i` keeps a short list
    // from yielding an empty stretch, which would make the modulo divide by zero, provided there
    // are at least as many shapes as kinds.
    const auto stretchStart = [&](size_t i) {
        return std::max(i, allowed.size() * i * (i + 1) / (kinds * (kinds + 1)));
    };
    std::vector<int> shapes;
    for (size_t i = 0; i < kinds; ++i) {
        shapes.push_back(allowed[stretchStart(i) + (at.stage + i) % (stretchStart(i + 1) - stretchStart(i))]);
    }
    row.sBlockID = JoinList(shapes);
}

// Percent by class, without the classes that do not appear yet.
std::vector<int> ClassShares(int stage, double elites) {
    constexpr int kLeastNormalShare = 10;
    std::vector<int> shares{kWhole};
    for (const Curve* curve : {&kRareShare, &kEpicShare, &kLegendaryShare}) {
        const int share = Whole(elites * At(*curve, stage));
        // A share's position is its class number, so the list must end at the first zero rather
        // than skip it.
        if (share == 0) break;
        shares.push_back(share);
        shares.front() -= share;
    }
    // Doubled elites at stage 150 take 80, 33 and 2 percent and leave Normal at -15. Moving 25
    // from Rare gives 10, 55, 33 and 2, still 100 in all. Normal can only run short after Rare was
    // added, so that entry exists.
    if (const int excess = kLeastNormalShare - shares.front(); excess > 0) {
        shares[MonsterClass::Normal] += excess;
        shares[MonsterClass::Rare] -= excess;
    }
    return shares;
}

int ClassAtPercentile(const std::vector<int>& shares, int percentile) {
    int classNum = 0;
    // Ends within the list because the shares add up to 100 and no caller asks for more.
    for (int sum = shares[0]; sum < percentile; sum += shares[classNum]) ++classNum;
    return classNum;
}

bool IsBoss(int index) {
    return std::ranges::any_of(kChapters, [&](const Chapter& chapter) {
        return std::ranges::count(chapter.firstBoss, index) + std::ranges::count(chapter.lastBoss, index) > 0;
    });
}

std::vector<int> FixedEnemies(const Position& at, const std::vector<int>& shares, const DataTable& table) {
    const int kinds = WholeAt(kEnemyKinds, at.stage);
    const int guests = WholeAt(kGuestKinds, at.stage);
    std::vector<int> enemies;
    for (int i = 0; i < kinds; ++i) {
        // Guests take the first places, which the percentiles below give the lowest classes.
        const int attribute = i < guests ? at.GuestAttribute() : at.Attribute();
        // Samples the middle of equal slices: five kinds look at 10, 30, 50, 70 and 90 percent.
        // Shares of 70 and 30 thus give four Normal enemies and one Rare.
        const int classNum = ClassAtPercentile(shares, kWhole * (2 * i + 1) / (2 * kinds));
        std::vector<int> candidates = table.GetMonsterID({attribute}, classNum);
        // Bosses stay only where the class has nobody else, so that filtering never empties the
        // list.
        if (!std::ranges::all_of(candidates, IsBoss)) std::erase_if(candidates, IsBoss);
        enemies.push_back(candidates[(at.stage + at.round + i) % candidates.size()]);
    }
    std::ranges::sort(enemies);
    return enemies;
}

void PlanRoster(const Position& at, double elites, const DataTable& table, StageData& row) {
    const std::vector<int> shares = ClassShares(at.stage, elites);
    row.isRndMonSpawn = at.Character().randomEnemies;
    if (!row.isRndMonSpawn) {
        row.sMonID = JoinList(FixedEnemies(at, shares, table));
        return;
    }
    row.rndSpawnMonAtt = at.stage >= kAllAttributesFromStage ? std::to_string(Attribute::kAny)
                                                             : JoinList({at.Attribute(), at.GuestAttribute()});
    row.rndSpawnMonClass = std::to_string(shares.size());
    row.rndSpawnMonRate = JoinList(shares);
}

void PlanWaves(const Position& at, StageData& row) {
    constexpr double kTenths = 10;
    const double delay = At(kSpawnDelay, at.stage) * at.Character().spacing * Eased(at, kFirstStepsSpacing);
    row.spawnDelay = static_cast<float>(std::round(delay * kTenths) / kTenths);
    // Stage 0 has a single wave, whatever the curve says.
    row.totalWave = at.stage == 0 ? 1 : WholeAt(kWaves, at.stage) + at.Character().extraWaves;
}

// One level more can lift the enemies a whole grade. Where the wanted threat falls into such a gap, more or fewer
// elites close it.
void PlanEnemies(const Position& at, const Estimate& estimate, const DataTable& table, StageData& row) {
    constexpr double kCloseEnough = 0.06;
    const double wanted = At(kThreat, at.stage) * at.Character().pressure * Eased(at, kFirstStepsPressure);
    StageData trial = row;
    double leastMiss = INFINITY;
    // The plain shares come first and stronger changes later, so the early return favours the
    // mildest one that lands within about 6 percent. If none does, the row keeps the best trial.
    // Stage 0 has its level fixed at 1, which leaves only the elites to vary.
    for (const double elites : {1.0, 0.75, 1.25, 0.5, 1.5, 0.25, 2.0, 0.0}) {
        PlanRoster(at, elites * at.Character().elites, table, trial);
        const std::vector<EnemyShare> roster = RosterOf(trial, table);
        const auto threatAt = [&](int level) { return estimate.Threat(roster, level, trial.spawnDelay); };
        trial.sMonLevel = at.stage == 0 ? 1 : LevelNearest(wanted, threatAt);
        if (const double miss = Miss(threatAt(trial.sMonLevel), wanted); miss < leastMiss) {
            leastMiss = miss;
            row = trial;
        }
        if (leastMiss < kCloseEnough) return;
    }
}

void PlanBosses(const Position& at, const Estimate& estimate, StageData& row) {
    if (!at.HasBoss()) return;
    const auto levelOf = [&](int boss, double share, int afterWave) {
        // The time until the boss arrives, so PlanWaves must have set the delay and the wave
        // count.
        const double seconds = static_cast<double>(row.spawnDelay) * afterWave * CONSTANTS::oneWaveInsEnemyCount;
        return LevelNearest(share * At(kLastBossLines, at.stage) * Eased(at, kFirstStepsBossLines),
                            [&](int level) { return estimate.LinesToFell(boss, level, seconds); });
    };
    // Stage 250 is in round 9, the last entry; a higher stage would index past the end.
    const Round& round = kRounds[at.round];
    const bool isLast = at.Character().boss == Boss::Last;
    const int boss = (isLast ? at.ChapterAhead(0).lastBoss : at.ChapterAhead(0).firstBoss)[round.form];
    row.bossID = std::to_string(boss);
    row.bossDiffLevel = std::to_string(round.difficulty);
    row.bossLevel = std::to_string(levelOf(boss, isLast ? 1 : kFirstBossShare, row.totalWave));

    const int count = isLast ? round.middleBosses : 0;
    std::vector<int> ids;
    std::vector<int> waves;
    std::vector<int> levels;
    for (int i = 0; i < count; ++i) {
        ids.push_back(at.ChapterAhead(i + at.round).firstBoss[std::max(round.form - 1, 0)]);
        // Spaces them evenly before the last boss: of six waves, one boss takes wave 3, two take
        // waves 2 and 4. The level below is sought for that wave's time.
        waves.push_back(row.totalWave * (i + 1) / (count + 1));
        levels.push_back(levelOf(ids.back(), kMiddleBossShare, waves.back()));
    }
    row.mBossID = JoinList(ids);
    row.mBossSpawnWave = JoinList(waves);
    row.mBossDiffLevel = JoinList(std::vector(count, std::max(round.difficulty - 1, 1)));
    row.mBossLevel = JoinList(levels);
}

}  // namespace

StageData PlanStage(int stage, const GameContent& content) {
    const Position at(stage);
    StageData row;
    row.stage = stage;
    row.mapAtt = at.Attribute();
    row.mapType = at.round % kMapVariants;
    row.mapNameID = fmt::format("map_{}_{}", row.mapAtt, row.mapType);
    row.atkBuff = row.defBuff = row.hpBuff = 1;
    PlanShapes(at, content.dataTable, row);
    PlanWaves(at, row);
    const Estimate estimate(row, content.dataTable);
    PlanEnemies(at, estimate, content.dataTable, row);
    PlanBosses(at, estimate, row);
    PlanRewards(at, content.itemConfig, row);
    return row;
}

}  // namespace gridhold::stages
