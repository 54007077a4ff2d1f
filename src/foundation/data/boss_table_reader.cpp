#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/format.h"
#include "foundation/data/content_reader.h"
#include "foundation/data/fields.h"
#include "foundation/data/list_text.h"

namespace gridhold {
namespace {

constexpr const char* tsvBossDataPath = "TsvData/BossData/";

using Cells = std::vector<std::string>;

template <class T>
bool Take(const std::optional<T>& read, T& value) {
    value = read.value_or(value);
    return read.has_value();
}

bool Convert(std::string_view cell, int& value) { return Take(ParseInt(cell), value); }
bool Convert(std::string_view cell, float& value) { return Take(ParseFloat(cell), value); }

bool Convert(std::string_view cell, bool& value) {
    std::string word(Trim(cell));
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
    Cells titles;
    const Row row;
    VisitFields(row, [&](const char* name, const auto&) { titles.emplace_back(name); });
    return titles;
}

// A record from its cells, by position.
template <class Row>
Result<Row> GetData(const Cells& cells) {
    Row row;
    size_t column = 0;
    std::string fault;
    VisitFields(row, [&](const char* name, auto& field) {
        const size_t i = column++;
        if (i >= cells.size() || cells[i].empty() || Convert(cells[i], field) || !fault.empty()) return;
        fault = fmt::format("{}: cannot read \"{}\"", name, cells[i]);
    });
    if (!fault.empty()) return Failure{fault};
    if (cells.size() > column) return Fail("{} cells for {} columns", cells.size(), column);
    return row;
}

template <class Key, class Row>
Status ReadRows(const std::string& text, std::map<Key, Row>& rows, Key Row::*key) {
    const std::vector<std::string> lines = SplitList(text, '\n');
    if (lines.empty() || SplitList(Trim(lines[0]), '\t') != Titles<Row>()) {
        return Failure{"row 1: the title line must be " + JoinList(Titles<Row>(), ' ')};
    }
    rows.clear();
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        const Result<Row> row = GetData<Row>(SplitList(line, '\t'));
        if (!row) return Fail("row {}: {}", i + 1, row.Error().message);
        if (!rows.emplace((*row).*key, *row).second) {
            return Fail("row {}: an earlier row has the same key", i + 1);
        }
    }
    return {};
}

}  // namespace

Status ParseBossData(const TextSource& source, DataTable& table) {
    Status status;
    const auto read = [&](const char* file, auto& rows, auto key) {
        if (!status) return;
        const std::string path = std::string(tsvBossDataPath) + file;
        const Result<std::string> text = source(path);
        if (!text) {
            status = text.Error();
        } else if (const Status parsed = ReadRows(*text, rows, key); !parsed) {
            status = Failure{path + ": " + parsed.Error().message};
        }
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
