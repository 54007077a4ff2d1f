/*
 * Turns tab-separated boss sheets into typed rows held in maps. Each sheet takes two steps:
 * ReadCells splits the text into raw cells filed under the row's first cell, then ConvertRows
 * matches cells to the fields of a row type by position, with VisitFields giving both the names
 * and the order. A repeated key or a wrong title line ends the parse, while a bad cell is logged
 * and the rest of its row still counts.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/data/content_reader.h"
#include "foundation/data/fields.h"
#include "foundation/data/list_text.h"

namespace gridhold {
namespace {

constexpr const char* tsvBossDataPath = "TsvData/BossData/";

using Cells = std::vector<std::string>;

// Leaves the value as it was when nothing could be read, so a bad number keeps its field's
// default.
template <class T>
bool Take(const std::optional<T>& read, T& value) {
    value = read.value_or(value);
    return read.has_value();
}

bool Convert(std::string_view cell, int& value) { return Take(ParseInt(cell), value); }
bool Convert(std::string_view cell, float& value) { return Take(ParseFloat(cell), value); }

// The result tells whether the word was recognised, not what it says: "False" sets the value to
// false and returns true.
bool Convert(std::string_view cell, bool& value) {
    std::string word(Trim(cell));
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    value = word == "true";
    return value || word == "false";
}

bool Convert(std::string_view cell, std::string& value) {
    value = cell;
    return true;
}

template <class Row>
Cells Titles() {
    // Visits a default row just for its field names, so the expected title line follows the row
    // type's own field order.
    Cells titles;
    const Row row;
    VisitFields(row, [&](const char* name, const auto&) { titles.emplace_back(name); });
    return titles;
}

// A record from its cells, by position. A bad cell costs only itself.
template <class Row>
Row GetData(const Cells& cells, const std::string& path) {
    const auto complain = [&](const std::string& cause) {
        Log::Error("SpreadSheet Error : {}: row \"{}\": {}", path, cells.front(), cause);
    };
    Row row;
    size_t column = 0;
    VisitFields(row, [&](const char* name, auto& field) {
        const size_t i = column++;
        // The order of the tests matters: the bounds check comes before the cell is touched, and
        // an empty cell never reaches Convert.
        if (i >= cells.size() || cells[i].empty() || Convert(cells[i], field)) return;
        complain(fmt::format("{}: cannot read \"{}\"", name, cells[i]));
    });
    // After the visit the column equals the number of fields, so with 5 fields and 7 cells, cells
    // 5 and 6 are reported here.
    for (; column < cells.size(); ++column) complain(fmt::format("no column takes \"{}\"", cells[column]));
    return row;
}

Result<TsvTable> ReadCells(const TextSource& source, const std::string& path) {
    const Result<std::string> text = source(path);
    if (!text) return text.Error();
    TsvTable table;
    int number = 0;
    for (std::string& line : Split(*text, '\n')) {
        // Counted before blank lines are skipped, so the number in a failure is the line's place
        // in the file.
        ++number;
        // A carriage return left from a Windows line ending would stick to the last cell and make
        // the title comparison fail.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        const Cells cells = Split(line, '\t');
        if (!table.emplace(cells.front(), cells).second) {
            return Fail("{}: row {}: an earlier row has the same key", path, number);
        }
    }
    return table;
}

// All at once, so that the content's check sees every row before play begins.
template <class Key, class Row>
Status ConvertRows(const TsvTable& table, const std::string& path, std::map<Key, Row>& rows, Key Row::*key) {
    const Cells titles = Titles<Row>();
    rows.clear();
    for (const auto& [firstCell, cells] : table) {
        // The title line is stored among the data rows under its own first cell, so it is found by
        // that text and not by its position.
        if (firstCell != titles.front()) {
            const Row row = GetData<Row>(cells, path);
            rows.emplace(row.*key, row);
        } else if (cells != titles) {
            return Fail("{}: the title line must be {}", path, JoinList(titles, ' '));
        }
    }
    return {};
}

}  // namespace

Status ParseBossData(const TextSource& source, DataTable& table) {
    table.tsvDatas.clear();
    Status status;
    const auto read = [&](const char* file, auto& rows, auto key) {
        // Once a sheet has failed, the later calls do nothing, and the status keeps the first
        // fault.
        if (!status) return;
        const std::string path = std::string(tsvBossDataPath) + file;
        Result<TsvTable> cells = ReadCells(source, path);
        status = cells ? ConvertRows(table.tsvDatas.emplace_back(std::move(*cells)), path, rows, key) : cells.Error();
    };
    read("0_BossPattern.tsv", table.baseBossPatternData, &BaseBossPatternData::id);
    read("1_ProjectilePattern.tsv", table.baseBossProjectileData, &BaseProjectilePatternData::patternID);
    read("2_ObstaclePattern.tsv", table.baseBossObstacleData, &BaseObstaclePatternData::patternID);
    read("3_SummonPattern.tsv", table.baseBossSummonPatternData, &BaseBossSummonPatternData::key);
    read("4_MatchPattern.tsv", table.baseBossMatchPatternData, &BaseBossMatchPatternData::key);
    read("5_MeleePattern.tsv", table.baseBossMeleePatternData, &MeleeAttackPatternData::key);
    return status;
}

}  // namespace gridhold
