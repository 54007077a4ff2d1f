/*
 * Converts player records to back-end columns and back, and judges whether a row can be used.
 * ReadRow() leads the reading: it parses the answer, gathers the receipts, has Upgrade() add
 * columns that an older row lacks, fills the record and runs the Check() for its type. A fault
 * travels as text, and an empty text means there is none. Writing goes through ColumnsOf(), which
 * Upgrade() also uses to get new-account values from a fresh record.
 */
#include "foundation/store/player_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/format.h"
#include "foundation/data/content.h"
#include "foundation/data/json_helper.h"

namespace gridhold {
namespace {

using JsonHelper::Json;

// Far beyond any real account, and far enough from the largest int to go on counting.
constexpr int kMostCounted = 1'000'000'000;

// Keeps the first reason why a record cannot be used.
struct Objection {
    // Still empty after the last check when the record can be used.
    std::string text;

    // Later checks still run after a failure, though they no longer change the text. Their
    // arguments are evaluated too, so the helpers called for them must cope with malformed ids.
    void Unless(bool holds, std::string_view what, const auto& value) {
        if (!holds && text.empty()) text = fmt::format("{} {}", what, value);
    }
    void UnlessWithin(std::string_view what, int value, int low, int high = std::numeric_limits<int>::max()) {
        Unless(value >= low && value <= high, "out of range:", fmt::format("{} {}", what, value));
    }
    void UnlessTime(const std::string& time) {
        Unless(time == kNoTime || ParseUtc(time).has_value(), "bad time", time);
    }

    // `seen` must be shared by the items of one record: the second insert of an id fails, and that
    // is how a duplicate is found.
    void UnlessOwnable(const std::string& id, const auto& owned, std::set<std::string>& seen) {
        Unless(seen.insert(id).second, "owned twice:", id);
        UnlessWithin("serial", SerialOf(id), 0, kLastSerial);
        UnlessWithin("gradeNum", owned.gradeNum, 0, CONSTANTS::maxGradeNum);
        UnlessWithin("level", owned.level, 1, CONSTANTS::maxLevel);
        UnlessWithin("curExp", owned.curExp, 0, kMostCounted);
    }
};

std::string Check(const UserPlayData& play, const GameContent& content) {
    using namespace CONSTANTS;
    Objection objection;
    objection.UnlessWithin("level", play.level, 1, kMostCounted);
    // There is no upper limit, because EarnUserExp() gains at most one level a call and leaves the
    // rest here, even above the level's need.
    objection.UnlessWithin("levelExp", play.levelExp, 0);
    // SetUserGold() keeps gold at 0 or more. The gem and energy setters have no such bound, and
    // neither is checked here.
    objection.UnlessWithin("coin", play.coin, 0);
    objection.UnlessWithin("maxEnergy", play.maxEnergy, 1);
    objection.UnlessWithin("maxClearStage", play.maxClearStage, -1, maxStage);
    objection.UnlessWithin("blockIndex", play.blockIndex, 0, kLastSerial);
    objection.UnlessWithin("monsterIndex", play.monsterIndex, 0, kLastSerial);
    objection.UnlessWithin("maxBlockCnt", play.maxBlockInventoryCount, 1, maxInventoryCount);
    objection.UnlessWithin("maxMonsterCnt", play.maxMonsterInventoryCount, 1, maxInventoryCount);
    objection.UnlessWithin("blockDeckCnt", play.blockDeckGroupCount, baseDeckGroupCount, maxDeckGroupCount);
    objection.UnlessWithin("monsterDeckCnt", play.monsterDeckGroupCount, baseDeckGroupCount, maxDeckGroupCount);
    objection.UnlessTime(play.energyChargeTime);
    objection.UnlessTime(play.freeNormalSummonTime);
    objection.UnlessTime(play.freeHighSummonTime);
    std::set<int> seen;
    for (const ItemData& item : play.itemList) {
        // Currencies are fields of the play record, so one that turns up as an item stack makes
        // the row unusable.
        objection.Unless(!ItemId::IsCurrency(item.id) && content.itemConfig.GetItemData(item.id), "unknown item",
                         item.id);
        objection.Unless(seen.insert(item.id).second, "two stacks of item", item.id);
        objection.UnlessWithin("itemCount", item.itemCount, 0);
    }
    return objection.text;
}

std::string Check(const UserBlockData& blocks, const GameContent& content) {
    Objection objection;
    std::set<std::string> seen;
    std::set<int> shapes;
    for (const BlockData& block : blocks.userBlock) {
        const std::string& id = block.blockID;
        const std::string key = BlockKeyOf(id);
        const bool known = content.dataTable.blockStatDataDic.contains(key);
        // The id must read exactly as its key and serial spell it: key K with serial 12 is K_12.
        // Otherwise one block could stand under two spellings and pass the duplicate check.
        objection.Unless(known && id == fmt::format("{}_{}", key, SerialOf(id)), "unknown block", id);
        objection.UnlessOwnable(id, block, seen);
        shapes.insert(ShapeOf(id));
    }
    // A deck needs blocks of different shapes, so with fewer shapes than places RepairBlockDecks()
    // could not fill one.
    objection.Unless(std::ssize(shapes) >= CONSTANTS::blockDeckCount, "too few shapes for a deck:", shapes.size());
    return objection.text;
}

// Unlike blocks, monsters have no minimum number, since a monster deck may keep empty places.
std::string Check(const UserMonsterData& monsters, const GameContent& content) {
    const auto& table = content.dataTable.monStatDataDic;
    Objection objection;
    std::set<std::string> seen;
    for (const MonsterData& monster : monsters.userMonster) {
        const std::string& id = monster.userMonID;
        const int index = MonsterIndexOf(id);
        // Rebuilt from its index and serial and compared, as for blocks, so that one monster has
        // one spelling.
        objection.Unless(table.contains(index) && id == MakeMonsterID(index, SerialOf(id)), "unknown monster", id);
        objection.UnlessOwnable(id, monster, seen);
    }
    for (const int index : monsters.monCollection) objection.Unless(table.contains(index), "unknown monster", index);
    for (const MonsterHatchData& slot : monsters.monHatchData) {
        objection.Unless(slot.IsEmpty() || ItemId::IsEgg(slot.eggID), "unknown egg", slot.eggID);
        objection.UnlessTime(slot.hatchStartTime);
        objection.UnlessTime(slot.hatchAdTime);
    }
    return objection.text;
}

// Gives an old row the columns that came after it, and names them.
template <class Record>
ColumnNames Upgrade(Json& row) {
    ColumnNames lacking;
    for (const char* name : {"energyChargeTime", "freeNormalSummonTime", "freeHighSummonTime", "monHatchTime"}) {
        if (row.contains(name)) continue;
        // A fresh record yields the column just when its type has that field, so names that belong
        // to another table add nothing to this row.
        for (const BackendColumn& column : ColumnsOf(Record{}, {name})) {
            row[name] = Json::parse(column.json);
            lacking.emplace_back(name);
        }
    }
    if (const auto slots = row.find("monHatchTime"); slots != row.end() && slots->is_array()) {
        // A list saved with fewer slots is lengthened with empty ones; a longer list stays as it
        // is. The column is not put in `lacking` for this, because the row had it.
        while (slots->size() < UserMonsterData::kHatchSlotCount)
            slots->push_back(JsonHelper::ToJson(MonsterHatchData{}));
    }
    return lacking;
}

}  // namespace

template <class Record>
BackendColumns ColumnsOf(const Record& record, const ColumnNames& names) {
    BackendColumns columns;
    VisitFields(record, [&](const char* name, const auto& field) {
        // A name that matches no field gives no column and no error, so a misspelt one is silently
        // left out of the save.
        if (names.empty() || std::ranges::count(names, name) > 0) columns.push_back({name, JsonHelper::ToText(field)});
    });
    return columns;
}

BackendColumn TextColumn(std::string name, const std::string& text) {
    return {std::move(name), JsonHelper::ToText(text)};
}

template <class Record>
RowReading<Record> ReadRow(const std::string& body, const GameContent& content) {
    // With exceptions off, malformed text gives a discarded value. It contains no "rows", so it
    // ends as the fault below instead of a throw.
    Json answer = Json::parse(body, nullptr, false);
    if (!answer.contains("rows") || !answer["rows"].is_array()) return {.fault = "not a list of rows"};
    // An empty list is no fault: it means that the account has no row in this table yet.
    if (answer["rows"].empty()) return {.found = false};
    Json& row = answer["rows"].front();
    if (!row.is_object()) return {.fault = "not a row"};

    RowReading<Record> reading;
    // Gathered before the steps that can find a fault, so a damaged record does not hide which
    // payments were made.
    for (const auto& [column, value] : row.items()) {
        if (column.starts_with(kReceiptPrefix) && value.is_string()) reading.receipts[column] = value;
    }
    // Must come before the record is read, so that an old row is read with its missing columns
    // filled in.
    reading.lacking = Upgrade<Record>(row);
    JsonHelper::Read(row["inDate"], reading.inDate);
    reading.fault = JsonHelper::Read(row, reading.record);
    // Checked just when the row was read without a fault, so the first reason is kept and a
    // half-filled record is not judged.
    if (reading.fault.empty()) reading.fault = Check(reading.record, content);
    return reading;
}

// The header only declares these templates, so a further record type needs its own lines here or
// its users will not link.
template BackendColumns ColumnsOf(const UserPlayData&, const ColumnNames&);
template BackendColumns ColumnsOf(const UserBlockData&, const ColumnNames&);
template BackendColumns ColumnsOf(const UserMonsterData&, const ColumnNames&);
template RowReading<UserPlayData> ReadRow(const std::string&, const GameContent&);
template RowReading<UserBlockData> ReadRow(const std::string&, const GameContent&);
template RowReading<UserMonsterData> ReadRow(const std::string&, const GameContent&);

}  // namespace gridhold
