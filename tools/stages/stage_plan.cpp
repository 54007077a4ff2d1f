#include "stages/stage_plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "foundation/data/constants.h"
#include "foundation/data/list_text.h"
#include "foundation/data/records.h"
#include "stages/parameters.h"

namespace gridhold::stages {
namespace {

constexpr int kChaptersPerRound = kChapters.size();
constexpr int kWhole = 100;

double At(const Curve& curve, int stage) {
    const auto next = std::ranges::upper_bound(curve, stage, {}, &Point::stage);
    if (next == curve.begin()) return curve.front().value;
    if (next == curve.end()) return curve.back().value;
    const Point& last = *(next - 1);
    return std::lerp(last.value, next->value, static_cast<double>(stage - last.stage) / (next->stage - last.stage));
}

int Whole(double value) { return static_cast<int>(std::lround(value)); }
int WholeAt(const Curve& curve, int stage) { return Whole(At(curve, stage)); }

// Where a stage stands. The tutorial stage shares the place of the first.
struct Position {
    explicit Position(int number)
        : stage(number),
          chapter(std::max(number - 1, 0) / kStagesPerChapter),
          place(std::max(number - 1, 0) % kStagesPerChapter),
          round(chapter / kChaptersPerRound) {}

    const Chapter& ChapterAhead(int steps) const { return kChapters[(chapter + steps) % kChaptersPerRound]; }
    int Attribute() const { return ChapterAhead(0).attribute; }
    int GuestAttribute() const { return ChapterAhead(1).attribute; }
    bool HasBoss() const { return place == kFirstBossPlace || place == kLastBossPlace; }

    int stage;
    int chapter;
    int place;
    int round;
};

// Percent by class, without the classes that do not appear yet.
std::vector<int> ClassShares(int stage) {
    std::vector<int> shares{kWhole};
    for (const Curve* curve : {&kRareShare, &kEpicShare, &kLegendaryShare}) {
        const int share = WholeAt(*curve, stage);
        if (share == 0) break;
        shares.push_back(share);
        shares.front() -= share;
    }
    return shares;
}

int ClassAtPercentile(const std::vector<int>& shares, int percentile) {
    int classNum = 0;
    for (int sum = shares[0]; sum < percentile; sum += shares[classNum]) ++classNum;
    return classNum;
}

bool IsBoss(int index) {
    return std::ranges::any_of(kChapters, [&](const Chapter& chapter) {
        return std::ranges::count(chapter.firstBoss, index) + std::ranges::count(chapter.lastBoss, index) > 0;
    });
}

std::vector<int> FixedEnemies(const Position& at, const DataTable& table) {
    const int kinds = WholeAt(kEnemyKinds, at.stage);
    const int guests = WholeAt(kGuestKinds, at.stage);
    const std::vector<int> shares = ClassShares(at.stage);
    std::vector<int> enemies;
    for (int i = 0; i < kinds; ++i) {
        const int attribute = i < guests ? at.GuestAttribute() : at.Attribute();
        const int classNum = ClassAtPercentile(shares, kWhole * (2 * i + 1) / (2 * kinds));
        std::vector<int> candidates = table.GetMonsterID({attribute}, classNum);
        if (!std::ranges::all_of(candidates, IsBoss)) std::erase_if(candidates, IsBoss);
        enemies.push_back(candidates[(at.stage + at.round + i) % candidates.size()]);
    }
    std::ranges::sort(enemies);
    return enemies;
}

void PlanEnemies(const Position& at, const DataTable& table, StageData& row) {
    constexpr double kTenths = 10;
    row.totalWave = WholeAt(kWaves, at.stage);
    row.sMonLevel = WholeAt(kEnemyLevel, at.stage);
    row.spawnDelay = static_cast<float>(std::round(At(kSpawnDelay, at.stage) * kTenths) / kTenths);
    row.isRndMonSpawn = at.place == kRandomEnemiesPlace;
    if (!row.isRndMonSpawn) {
        row.sMonID = JoinList(FixedEnemies(at, table));
        return;
    }
    const std::vector<int> shares = ClassShares(at.stage);
    row.rndSpawnMonAtt = at.stage >= kAllAttributesFromStage ? std::to_string(Attribute::kAny)
                                                             : JoinList({at.Attribute(), at.GuestAttribute()});
    row.rndSpawnMonClass = std::to_string(shares.size());
    row.rndSpawnMonRate = JoinList(shares);
}

void PlanBosses(const Position& at, StageData& row) {
    if (!at.HasBoss()) return;
    const Round& round = kRounds[std::min<size_t>(at.round, kRounds.size() - 1)];
    const Chapter& chapter = at.ChapterAhead(0);
    const bool isLast = at.place == kLastBossPlace;
    row.bossID = std::to_string((isLast ? chapter.lastBoss : chapter.firstBoss)[round.form]);
    row.bossDiffLevel = std::to_string(round.difficulty);
    row.bossLevel = std::to_string(std::min(row.sMonLevel + WholeAt(kBossLevelLead, at.stage), CONSTANTS::maxLevel));

    const int count = isLast ? round.middleBosses : 0;
    std::vector<int> ids;
    std::vector<int> waves;
    for (int i = 0; i < count; ++i) {
        ids.push_back(at.ChapterAhead(i + at.round).firstBoss[std::max(round.form - 1, 0)]);
        waves.push_back(row.totalWave * (i + 1) / (count + 1));
    }
    row.mBossID = JoinList(ids);
    row.mBossSpawnWave = JoinList(waves);
    row.mBossDiffLevel = JoinList(std::vector(count, std::max(round.difficulty - 1, 1)));
    row.mBossLevel = JoinList(std::vector(count, row.sMonLevel));
}

void PlanShapes(const Position& at, const DataTable& table, StageData& row) {
    row.sBlockLevel = WholeAt(kShapeLevel, at.stage);
    row.isRndBlkSpawn = at.place == kRandomShapesPlace && at.stage >= kRandomShapesFromStage;
    if (row.isRndBlkSpawn) {
        row.rndSpawnBlkAtt = std::to_string(Attribute::kAny);
        return;
    }
    std::vector<int> allowed = table.shapeIDList;
    std::erase_if(allowed, [&](int shape) {
        return table.blockStatDataDic.at(BlockKey(shape, 0)).shapeLevel > At(kHighestShapeTier, at.stage);
    });
    // The list runs from small to large, and one from each stretch of it always leaves something small to fill gaps.
    const size_t kinds = WholeAt(kShapeKinds, at.stage);
    const auto stretchStart = [&](size_t i) {
        return std::max(i, allowed.size() * i * (i + 1) / (kinds * (kinds + 1)));
    };
    std::vector<int> shapes;
    for (size_t i = 0; i < kinds; ++i) {
        shapes.push_back(allowed[stretchStart(i) + (at.stage + i) % (stretchStart(i + 1) - stretchStart(i))]);
    }
    row.sBlockID = JoinList(shapes);
}

// The largest experience item of which `experience` makes a handful.
ItemData ExperienceItems(double experience, const ItemConfig& items) {
    constexpr int kHandful = 2;
    int id = ItemId::kExpHuge;
    while (id > ItemId::kExpSmall && experience < kHandful * items.GetItemData(id)->value) --id;
    return {id, std::max(Whole(experience / items.GetItemData(id)->value), 1)};
}

double ExperienceToKeepUp(int stage) {
    constexpr double kFirstLevel = 100;
    constexpr double kGrowth = 1.06;
    const double level = At(kEnemyLevel, stage);
    const double levelsGained = level - At(kEnemyLevel, stage - 1);
    return std::max(kUnitsKeptUp * levelsGained * kFirstLevel * std::pow(kGrowth, level - 1), kLeastExperience);
}

std::vector<ItemData> Staples(int stage, double share, const ItemConfig& items) {
    constexpr int kGoldStep = 10;
    return {{ItemId::kGold, kGoldStep * Whole(share * At(kGold, stage) / kGoldStep)},
            ExperienceItems(share * ExperienceToKeepUp(stage), items),
            {ItemId::kBlockGradeUp, std::max(Whole(share * At(kGradeUpItems, stage)), 1)}};
}

// What only this place of a chapter gives.
ItemData Prize(const Position& at) {
    const std::array<ItemData, kStagesPerChapter> prizes{{
        {ItemId::kNormalEgg, 1},
        {ItemId::kNormalTicket, WholeAt(kNormalTickets, at.stage)},
        {ItemId::kHighTicket, 1 + at.round},
        {ItemId::kMonsterEvolve, WholeAt(kEvolveItems, at.stage)},
        {at.chapter % 2 == 0 ? ItemId::kRareEgg : ItemId::AttributeEgg(at.Attribute()), 1},
    }};
    return prizes[at.place];
}

void WriteItems(const std::vector<ItemData>& items, std::string& ids, std::string& counts) {
    std::vector<int> idList;
    std::vector<int> countList;
    for (const ItemData& item : items) {
        idList.push_back(item.id);
        countList.push_back(item.itemCount);
    }
    ids = JoinList(idList);
    counts = JoinList(countList);
}

void PlanRewards(const Position& at, const ItemConfig& items, StageData& row) {
    std::vector<ItemData> first = Staples(at.stage, 1, items);
    first.front() = {ItemId::kGem, WholeAt(kGems, at.stage) * (at.HasBoss() ? kBossGemFactor : 1)};
    first.push_back(Prize(at));
    WriteItems(first, row.fClearItemID, row.fClearItemCnt);

    // The boxes only show what the stage gives.
    const std::vector<ItemData> repeat = Staples(at.stage, kRepeatShare, items);
    WriteItems(repeat, row.nClearItemID, row.nClearItemCnt);
    WriteItems(repeat, row.bItemID, row.bItemCnt);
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
    PlanEnemies(at, content.dataTable, row);
    PlanBosses(at, row);
    PlanShapes(at, content.dataTable, row);
    PlanRewards(at, content.itemConfig, row);
    return row;
}

}  // namespace gridhold::stages
