/*
 * Rates a stage on paper, with closed formulas and no simulated battle. The constructor gathers
 * the blocks the player is likely to place as weighted shares, and the const estimates then set an
 * enemy's attribute, damage and toughness against that mix. RosterOf supplies the enemy shares
 * that Threat averages over. Results of Threat are relative: they rank levels and rosters but
 * carry no unit.
 */
#include "stages/threat.h"

#include <cmath>

#include "foundation/data/list_text.h"
#include "foundation/services/utils.h"
#include "puzzle/stage/puzzle_manager.h"
#include "stages/fair_deck.h"

namespace gridhold::stages {
namespace {

// Threat is the enemies' toughness, times these powers of the other amounts.
constexpr double kDamageWeight = 0.63;
constexpr double kSpeedWeight = 0.4;
constexpr double kSpacingWeight = 0.85;
constexpr double kTargetsWeight = 0.35;
constexpr double kDetectionWeight = 0.65;
// A wave of shooters is this much worse than one that has to come close.
constexpr double kRangedFactor = 1.43;
constexpr double kUsualSpeed = 0.6;

constexpr double kLinesASecond = 0.18;
constexpr double kSwingSeconds = 0.6;

// The game's own rules.
constexpr std::array kGradeWeights{5, 10, 15, 25, 35, 50};
constexpr int kRandomEntries = 4;
constexpr double kLineBonus = 0.1;
constexpr double kBossShotFactor = 8;
constexpr double kBossHpPerLevel = 0.04;
constexpr double kPercent = 100;
constexpr int kShapeIdsACell = 100;

// Defence counts as extra hp: a def equal to monsterDefConst doubles it.
double Armoured(const auto& unit) { return unit.hp * (1.0 + unit.def / CONSTANTS::monsterDefConst); }
double Toughness(const auto& unit) { return Armoured(unit) / (1 - unit.avoidance / kPercent); }

// Average damage a second. At atkSpeed 2 a blow takes 0.6 + 0.5 = 1.1 seconds; a critical of 10
// percent adds a tenth of criticalDamage.
double DamageRate(const MonsterStatusData& enemy) {
    const double blow = enemy.atk * (1 + CONSTANTS::criticalDamage * enemy.critical / kPercent);
    return blow / (kSwingSeconds + 1 / enemy.atkSpeed);
}

// The table must hold this index at this level, as the lookup is dereferenced directly.
MonsterStatusData EnemyAt(const DataTable& table, int index, int level) {
    return *table.GetMonsterStatusData(index, level, Utils::GetGradeNumber(level));
}

}  // namespace

std::vector<EnemyShare> RosterOf(const StageData& row, const DataTable& table) {
    std::vector<EnemyShare> roster;
    // Splits a share evenly over a list; an empty list adds nothing, so its share drops out of the
    // total.
    const auto add = [&](const std::vector<int>& indexes, double share) {
        for (const int index : indexes) roster.push_back({index, share / static_cast<double>(indexes.size())});
    };
    add(SplitInts(row.sMonID), 1);
    std::vector<int> attributes = SplitInts(row.rndSpawnMonAtt);
    if (attributes == std::vector{Attribute::kAny}) {
        attributes = {Attribute::Fire, Attribute::Water, Attribute::Wind, Attribute::Electric, Attribute::Ground};
    }
    int classNum = 0;
    // The position of a rate is the class number, so a class that doesn't come still needs its 0.
    // Rates of 80 and 20 give class 0 a share of 0.8 and class 1 0.2.
    for (const int rate : SplitInts(row.rndSpawnMonRate))
        add(table.GetMonsterID(attributes, classNum++), rate / kPercent);
    return roster;
}

Estimate::Estimate(const StageData& row, const DataTable& table) : table_(table) {
    double total = 0;
    // Weighs a block by draw chance and size. One entry of grade 2, level 3 and shape 402 weighs
    // (15 + 3) * 4 = 72.
    const auto add = [&](const std::string& key, int level, int grade, double entries) {
        const BlockStatusData block = *table.GetBlockStatusData(key, level, grade);
        const int cells = block.shapeID / kShapeIdsACell;
        total += supply_.emplace_back(block, entries * (kGradeWeights[grade] + level) * cells).share;
    };
    const std::vector<std::string> lineUp = LineUp(row.mapAtt);
    for (const BlockData& block : FairDeckAt(row.stage).squad) {
        if (std::ranges::count(lineUp, block.blockID) > 0)
            add(BlockKeyOf(block.blockID), block.level, block.gradeNum, 1);
    }
    const int grade = Utils::GetGradeNumber(row.sBlockLevel);
    for (const int shape : SplitInts(row.sBlockID)) add(BlockKey(shape, row.mapAtt), row.sBlockLevel, grade, 1);
    if (row.isRndBlkSpawn) {
        // The random entries are spread over the whole block table: with 80 blocks each gets 4 /
        // 80 = 0.05.
        const double entries = kRandomEntries / static_cast<double>(table.blockStatDataDic.size());
        for (const auto& [key, block] : table.blockStatDataDic) add(key, row.sBlockLevel, grade, entries);
    }
    // Must follow every add, since total is complete only here. Weights of 72 and 24 become 0.75
    // and 0.25.
    for (auto& [block, share] : supply_) share /= total;
    // The first block added sets the reach, so the squad has to be added before the stage's own
    // shapes. At least one block must have been added.
    const BlockStatusData& best = supply_.front().block;
    reach_ = std::pow(best.atkTargetCnt, kTargetsWeight) * std::pow(best.detectionLevel, kDetectionWeight);
}

double Estimate::DamageRateAgainst(int attribute) const {
    double rate = 0;
    for (const auto& [block, share] : supply_) {
        rate += share * block.atk * block.atkSpeed * PuzzleManager::CheckSynastry(block.attNum, attribute);
    }
    return rate;
}

double Estimate::ToughnessAgainst(int attribute) const {
    double toughness = 0;
    for (const auto& [block, share] : supply_) {
        // Here the enemy attacks, so the arguments swap places, and a factor of 2 halves the
        // toughness.
        toughness += share * Toughness(block) / PuzzleManager::CheckSynastry(attribute, block.attNum);
    }
    return toughness;
}

double Estimate::Threat(const std::vector<EnemyShare>& roster, int level, double spawnDelay) const {
    double toughness = 0;
    double damage = 0;
    double speed = 0;
    double ranged = 0;
    for (const auto& [index, share] : roster) {
        const MonsterStatusData enemy = EnemyAt(table_, index, level);
        // Divided per enemy before averaging, so each one meets the blocks' fire against its own
        // attribute.
        toughness += share * Toughness(enemy) / DamageRateAgainst(enemy.attNum);
        damage += share * DamageRate(enemy) / ToughnessAgainst(enemy.attNum);
        speed += share * enemy.moveSpeed / kUsualSpeed;
        if (enemy.atkType == AttackType::Ranged) ranged += share;
    }
    // Doubling spawnDelay, which must be above 0, divides the threat by 2^0.85, about 1.8.
    return toughness * std::pow(damage, kDamageWeight) * std::pow(speed, kSpeedWeight) *
           std::pow(kRangedFactor, ranged) / (std::pow(spawnDelay, kSpacingWeight) * reach_);
}

double Estimate::LinesToFell(int boss, int level, double seconds) const {
    const MonsterStatusData row = EnemyAt(table_, boss, level);
    const double hp = Armoured(row) * (level * kBossHpPerLevel + row.classNum + 1);
    const double plainLines = hp / (kBossShotFactor * DamageRateAgainst(row.attNum));
    // Solves plainLines = bonus * n + kLineBonus * n * n / 2.
    const double bonus = 1 + kLineBonus * kLinesASecond * seconds;
    // The positive root: with bonus 1 and plainLines 15, (sqrt(1 + 3) - 1) / 0.1 = 10 lines, and
    // 10 + 0.1 * 100 / 2 is 15 again.
    return (std::sqrt(bonus * bonus + 2 * kLineBonus * plainLines) - bonus) / kLineBonus;
}

}  // namespace gridhold::stages
