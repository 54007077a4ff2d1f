/*
 * Checks that loaded content agrees with itself: numbers lie in range, ids name existing rows, and
 * paired lists have equal lengths. Run walks the monsters, the blocks, the boss tables and then
 * the stages. At sets the place that the checks after it report, and faults go through Require,
 * which stores the first one. The walk carries on after a fault, so each check must cope with data
 * already found to be bad.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/format.h"
#include "foundation/data/constants.h"
#include "foundation/data/content_reader.h"
#include "foundation/data/list_text.h"
#include "foundation/data/records.h"

namespace gridhold {
namespace {

constexpr int kDifficulties = 3;
constexpr int kLastAttribute = Attribute::kCount - 1;
constexpr int kNoLimit = std::numeric_limits<int>::max();
constexpr int kRandomLine = -1;
constexpr int kColumnLine = 2;
// Stands for no pattern: CheckPatterns lets it pass without a row, and CheckBoss skips the pairing
// of a leading list that holds just this.
constexpr const char* kNone = "-1";

// Walks the content row by row and keeps the first fault.
class Checker {
public:
    explicit Checker(const GameContent& content) : content_(content), table_(content.dataTable) {}

    Status Run() {
        for (const auto& [index, row] : table_.monStatDataDic) CheckMonster(row);
        for (const auto& [key, row] : table_.blockStatDataDic) CheckBlock(row);
        for (const auto& [id, row] : table_.baseBossPatternData) CheckBoss(row);
        for (const auto& [key, row] : table_.baseBossSummonPatternData) {
            At(ContentFile::kBossSummons, "pattern", key);
            Monsters("sMonID", row.sMonID);
        }
        for (const auto& [key, row] : table_.baseBossMatchPatternData) {
            At(ContentFile::kBossMatches, "pattern", key);
            Numbers("matchType", row.matchType, kRandomLine, kColumnLine);
        }
        // Stage 0 counts too, so with maxStage at 250 the table needs 251 rows without a gap.
        for (int stage = 0; stage <= CONSTANTS::maxStage; ++stage) {
            At(ContentFile::kStages, "stage", stage);
            const StageData* row = table_.GetStageData(stage);
            // Require hands its condition back, so a missing row is reported and not dereferenced.
            if (Require(row != nullptr, "stage", "has no row")) CheckStage(*row);
        }
        return status_;
    }

private:
    // Must run before the first check of a row; until the next call, every fault carries this
    // place.
    template <class Key>
    void At(const char* file, const char* kind, const Key& key) {
        place_ = fmt::format("{}: {} {}", file, kind, key);
    }

    // Records a fault only while the status is still good, so the first one wins. It does not stop
    // the walk; a caller looks at the result where its next step depends on the condition.
    bool Require(bool holds, std::string_view field, std::string_view cause) {
        if (!holds && status_) status_ = Fail("{}: {}: {}", place_, field, cause);
        return holds;
    }

    // Both bounds are allowed values. The message is built only when there is a fault, which keeps
    // the usual case cheap.
    void Range(const char* field, int value, int low, int high) {
        if (value < low || value > high) Require(false, field, fmt::format("{} is out of range", value));
    }

    void Names(bool exists, const char* field, const char* kind, const std::string& id) {
        if (!exists) Require(false, field, fmt::format("there is no {} {}", kind, id));
    }

    // Returns the list's numbers after checking them. An empty list is a fault, so a caller with
    // an optional list must test for that first, as CheckStage does with bossID.
    std::vector<int> Numbers(const char* field, const std::string& list, int low = 0, int high = kNoLimit) {
        Require(!list.empty(), field, "empty");
        // Each part is parsed here on its own because SplitInts returns plain numbers and has no
        // way to report a bad part.
        for (const std::string& part : SplitList(list)) Require(ParseInt(part).has_value(), field, "not whole numbers");
        std::vector<int> numbers = SplitInts(list);
        for (const int number : numbers) Range(field, number, low, high);
        return numbers;
    }

    // Compares lengths only, because entries belong together by position: a list of two bosses
    // needs exactly two levels.
    void Paired(const char* field, const std::string& list, const std::string& leader) {
        Require(SplitList(list).size() == SplitList(leader).size(), field, "not as long as the list it pairs with");
    }

    void Monsters(const char* field, const std::string& list) {
        for (const int index : Numbers(field, list)) {
            Names(table_.monStatDataDic.contains(index), field, "monster", std::to_string(index));
        }
    }

    void CheckMonster(const MonsterStatusData& row) {
        At(ContentFile::kMonsters, "monster", row.index);
        Range("attNum", row.attNum, 0, kLastAttribute);
        Range("classNum", row.classNum, 0, MonsterClass::kCount - 1);
        // Rarity is used less one as an index into the multipliers, so three of them allow 1 to 3.
        Range("rarity", row.rarity, 1, MonsterStatusValue::monRareValue.size());
        Range("atkType", row.atkType, AttackType::Melee, AttackType::Ranged);
        Require(row.atkSpeed > 0, "atkSpeed", "not above 0");
        // The next form is the next index: monster 7 with canEvolve set needs a row 8.
        Require(!row.canEvolve || table_.monStatDataDic.contains(row.index + 1), "canEvolve", "no next form");
        Require(!row.canEvolve || row.classNum < MonsterClass::Legendary, "canEvolve", "a legendary monster cannot");
        // The lookup gives an empty name for an index past the list as well as for a blank entry,
        // so one test covers both.
        Require(!content_.monsterConfig.GetMonsterObject(row.index).empty(), ContentFile::kMonsterConfig, "no model");
    }

    void CheckBlock(const BlockStatusData& row) {
        At(ContentFile::kBlocks, "block", BlockKey(row.shapeID, row.attNum));
        Range("attNum", row.attNum, 0, kLastAttribute);
        // Levels index the multipliers from 0, so five of them allow 0 to 4.
        Range("shapeLevel", row.shapeLevel, 0, BlockStatusValue::shapeLevelValue.size() - 1);
        Range("pieceLevel", row.pieceLevel, 0, BlockStatusValue::pieceLevelValue.size() - 1);
        const ShapeBlockResource* shape = content_.shapeConfig.GetShapeBlock(row.shapeID);
        // The null test has to come first, since an unknown shape gives no resource. The cells
        // exist only once the reader has worked them out from the drawing.
        Require(shape && !shape->cells.empty(), ContentFile::kShapeConfig, "no drawing");
        // A shape must have a row for every attribute. The shape list is built from attribute 0
        // rows alone, so a shape without that row would be absent from it.
        for (int att = 0; att < Attribute::kCount; ++att) {
            const std::string sibling = BlockKey(row.shapeID, att);
            Names(table_.blockStatDataDic.contains(sibling), "shapeID", "row", sibling);
        }
    }

    void CheckPatterns(const char* field, const std::string& list) {
        // Summon and match rows are filed under a key other than the pattern id, so the id has to
        // be searched for among the rows.
        const auto hasDifficulties = [](const auto& rows, const std::string& id) {
            return std::ranges::any_of(rows, [&](const auto& entry) { return entry.second.patternID == id; });
        };
        for (const std::string& id : SplitList(list)) {
            const bool exists = table_.GetBaseBossProjectileData(id) || table_.GetBaseBossObstacleData(id) ||
                                table_.GetBossMeleeAttackData(id) ||
                                hasDifficulties(table_.baseBossSummonPatternData, id) ||
                                hasDifficulties(table_.baseBossMatchPatternData, id);
            Names(exists || id == kNone, field, "pattern", id);
        }
    }

    void CheckBoss(const BaseBossPatternData& row) {
        At(ContentFile::kBossPatterns, "boss", row.id);
        // A boss is also a monster, so its id must have a monster row too; it is passed as a list
        // of one.
        Monsters("id", std::to_string(row.id));
        Require(row.nAtkTimeInv > 0, "nAtkTimeInv", "not above 0");
        CheckPatterns("fPatternID", row.fPatternID);
        CheckPatterns("sPatternID", row.sPatternID);
        CheckPatterns("pPatternID", row.pPatternID);
        CheckPatterns("mPatternID", row.mPatternID);
        // The leading list sets how many entries its partners need. When it is "-1" there is
        // nothing to pair, and their lengths do not matter.
        if (row.powerPattern != kNone) {
            Paired("pPatternDiff", row.pPatternDiff, row.powerPattern);
            Paired("pPatternID", row.pPatternID, row.powerPattern);
        }
        if (row.missionPattern != kNone) {
            Paired("mPatternID", row.mPatternID, row.missionPattern);
            Paired("mDiffCondition", row.mDiffCondition, row.missionPattern);
            Paired("mHpCondition", row.mHpCondition, row.missionPattern);
        }
    }

    // Relies on Run having set the place to this stage. Boss lists are optional and are checked
    // only when filled in; the three reward lists are required.
    void CheckStage(const StageData& row) {
        Range("totalWave", row.totalWave, 1, kNoLimit);
        Range("mapAtt", row.mapAtt, 0, kLastAttribute);
        Range("mapType", row.mapType, 0, kMapVariants - 1);
        Range("sMonLevel", row.sMonLevel, 1, CONSTANTS::maxLevel);
        Range("sBlockLevel", row.sBlockLevel, 1, CONSTANTS::maxLevel);
        CheckEnemies(row);
        CheckShapes(row);
        if (!row.bossID.empty()) CheckBosses("bossID", row.bossID, row.bossDiffLevel, row.bossLevel);
        if (!row.mBossID.empty()) CheckMiddleBosses(row);
        CheckRewards("bItemID", row.bItemID, row.bItemCnt);
        // A minimum, not an exact count: with three boxes, three or more items pass.
        Require(std::ssize(SplitList(row.bItemID)) >= CONSTANTS::maxWaveBoxCount, "bItemID", "fewer than the boxes");
        CheckRewards("fClearItemID", row.fClearItemID, row.fClearItemCnt);
        CheckRewards("nClearItemID", row.nClearItemID, row.nClearItemCnt);
    }

    void CheckEnemies(const StageData& row) {
        // A stage uses either its fixed list or the random settings, so only the one in use is
        // checked.
        if (!row.isRndMonSpawn) return Monsters("sMonID", row.sMonID);
        Numbers("rndSpawnMonAtt", row.rndSpawnMonAtt, 0, Attribute::kAny);
        // Text that is not a number becomes 0, which the range check below then reports.
        const int classes = ParseInt(row.rndSpawnMonClass).value_or(0);
        Range("rndSpawnMonClass", classes, 1, MonsterClass::kCount);
        // A class count of 3 needs exactly three rates.
        Require(std::ssize(SplitList(row.rndSpawnMonRate)) == classes, "rndSpawnMonRate", "not one rate a class");
    }

    void CheckShapes(const StageData& row) {
        if (row.isRndBlkSpawn) {
            Numbers("rndSpawnBlkAtt", row.rndSpawnBlkAtt, 0, Attribute::kAny);
            return;
        }
        for (const int shape : Numbers("sBlockID", row.sBlockID)) {
            Names(std::ranges::count(table_.shapeIDList, shape) > 0, "sBlockID", "shape", std::to_string(shape));
        }
    }

    // Serves final and middle bosses alike. The ids lead, and the difficulties and levels must
    // match them in number.
    void CheckBosses(const char* field, const std::string& ids, const std::string& diffs, const std::string& levels) {
        for (const int id : Numbers(field, ids)) {
            Names(table_.GetBaseBossPatternData(id) != nullptr, field, "boss", std::to_string(id));
        }
        Numbers("boss difficulty", diffs, 1, kDifficulties);
        Paired("boss difficulty", diffs, ids);
        Numbers("boss level", levels, 1, CONSTANTS::maxLevel);
        Paired("boss level", levels, ids);
    }

    void CheckMiddleBosses(const StageData& row) {
        Require(!row.bossID.empty(), "mBossID", "a middle boss needs a final boss");
        CheckBosses("mBossID", row.mBossID, row.mBossDiffLevel, row.mBossLevel);
        const std::vector<int> waves = Numbers("mBossSpawnWave", row.mBossSpawnWave, 1, row.totalWave);
        // Looks for a neighbour that does not rise: 3, 5, 5 stops at the pair of fives and fails,
        // while 3, 5, 8 reaches the end and passes.
        Require(std::ranges::adjacent_find(waves, std::greater_equal()) == waves.end(), "mBossSpawnWave", "not rising");
        Paired("mBossSpawnWave", row.mBossSpawnWave, row.mBossID);
    }

    void CheckRewards(const char* field, const std::string& ids, const std::string& counts) {
        for (const int id : Numbers(field, ids)) {
            Names(content_.itemConfig.GetItemData(id) != nullptr, field, "item", std::to_string(id));
        }
        // Held in a named string because the calls below take a bare pointer into it.
        const std::string countField = fmt::format("the counts of {}", field);
        Numbers(countField.c_str(), counts, 1);
        Paired(countField.c_str(), counts, ids);
    }

    // Both refer to the caller's content, which must outlive the checker; CheckContent meets this
    // with a temporary that ends within the call.
    const GameContent& content_;
    const DataTable& table_;
    std::string place_;
    Status status_;
};

}  // namespace

Status CheckContent(const GameContent& content) { return Checker(content).Run(); }

}  // namespace gridhold
