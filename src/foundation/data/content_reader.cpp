/*
 * Reads the JSON tables and configs and joins them with the boss sheets into one GameContent.
 * ReadContent runs the table parsers first, then the configs, then CheckContent, and returns the
 * first failure in place of a partly filled result. All text comes through the given TextSource,
 * so any function from a path to text can supply the files.
 */
#include "foundation/data/content_reader.h"

#include <fmt/format.h>

#include "foundation/data/json_helper.h"

namespace gridhold {
namespace {

template <class T>
Status ReadJson(const TextSource& source, const std::string& path, T& value) {
    const Result<std::string> text = source(path);
    if (!text) return text.Error();
    // ReadText reports a fault as text, and an empty string means success.
    const std::string fault = JsonHelper::ReadText(*text, value);
    if (!fault.empty()) return Failure{path + ": " + fault};
    return {};
}

// Hands each row to `add`, which says false of a key that it has seen.
template <class Row, class Add>
Status ReadTable(const TextSource& source, const std::string& path, Add add) {
    const Result<std::string> text = source(path);
    if (!text) return text.Error();
    const Result<std::vector<Row>> rows = JsonHelper::FromJson<Row>(JsonHelper::FixJson(*text));
    if (!rows) return Fail("{}: {}", path, rows.Error().message);
    for (size_t i = 0; i < rows->size(); ++i) {
        // Rows are counted from 1 in the message. Those added before the failure stay in the
        // table, so a caller must not use it after an error.
        if (!add((*rows)[i])) return Fail("{}: row {}: an earlier row has the same key", path, i + 1);
    }
    return {};
}

// Works out the cells and the box from the drawing: "##" above "#" gives (0,0), (0,1) and (1,0),
// with 2 rows and 2 columns. The width comes from the rightmost '#', so trailing blanks do not
// widen it. Cells are appended, so run this once for a freshly read shape.
void FindCells(ShapeBlockResource& shape) {
    shape.rows = static_cast<int>(shape.drawing.size());
    for (int row = 0; row < shape.rows; ++row) {
        for (int col = 0; col < std::ssize(shape.drawing[row]); ++col) {
            if (shape.drawing[row][col] != '#') continue;
            shape.cells.push_back({row, col});
            shape.cols = std::max(shape.cols, col + 1);
        }
    }
}

Status ReadConfigs(const TextSource& source, GameContent& content) {
    Status status = ParseItemConfig(source, content.itemConfig);
    // Does nothing after a failure, so the status still names the first file that went wrong.
    const auto read = [&](const char* path, auto& config) {
        if (status) status = ReadJson(source, path, config);
    };
    if (status) status = ParseStatusConfig(source, content.dataTable);
    read("Config/BlockConfig.json", content.blockConfig);
    read(ContentFile::kMonsterConfig, content.monsterConfig);
    read(ContentFile::kShapeConfig, content.shapeConfig);
    read("Config/DefenceEffectConfig.json", content.defenceEffectConfig);
    read("Config/MonsterEffectConfig.json", content.monsterEffectConfig);
    read("Config/UIConfig.json", content.uiConfig);
    read("Config/BlockSkillConfig.json", content.blockSkillConfig);
    read("Config/PhantomPatternConfig.json", content.phantomPatternConfig);
    read("Config/ShieldPatternConfig.json", content.shieldPatternConfig);
    read("Config/WolfPatternConfig.json", content.wolfPatternConfig);
    // Has to happen before CheckContent, which rejects a shape without cells. After a failed read
    // it does no harm, as the caller drops the content.
    for (ShapeBlockResource& shape : content.shapeConfig.Shapes) FindCells(shape);
    return status;
}

}  // namespace

Status ParseMonsterDataTable(const TextSource& source, DataTable& table) {
    table.monStatDataDic.clear();
    return ReadTable<MonsterStatusData>(source, ContentFile::kMonsters, [&](const MonsterStatusData& row) {
        // A negative attribute marks a row to leave out. Answering true for it keeps ReadTable
        // from taking it for a duplicate, even if its index is in use.
        const bool retired = row.attNum < 0;
        return retired || table.monStatDataDic.emplace(row.index, row).second;
    });
}

Status ParseBlockDataTable(const TextSource& source, DataTable& table) {
    table.blockStatDataDic.clear();
    table.shapeIDList.clear();
    return ReadTable<BlockStatusData>(source, ContentFile::kBlocks, [&](const BlockStatusData& row) {
        // One attribute is enough to list each shape once, because CheckBlock insists that a shape
        // has a row for all of them.
        if (row.attNum == 0) table.shapeIDList.push_back(row.shapeID);
        return table.blockStatDataDic.emplace(BlockKey(row.shapeID, row.attNum), row).second;
    });
}

Status ParseStageDataTable(const TextSource& source, DataTable& table) {
    table.stageDataDic.clear();
    return ReadTable<StageData>(source, ContentFile::kStages, [&](const StageData& row) {
        return table.stageDataDic.emplace(row.stage, row).second;
    });
}

Status ParseStatusConfig(const TextSource& source, DataTable& table) {
    return ReadJson(source, "Config/StatusConfig.json", table.blockStatusConfig);
}

Status ParseItemConfig(const TextSource& source, ItemConfig& items) {
    return ReadJson(source, "Config/ItemConfig.json", items);
}

Result<GameContent> ReadContent(const TextSource& source) {
    GameContent content;
    // The parsers share a signature and fill separate parts of the table. None looks at another's
    // rows, so their order decides only which failure is reported first.
    for (const auto parse : {ParseMonsterDataTable, ParseBlockDataTable, ParseStageDataTable, ParseBossData}) {
        if (const Status read = parse(source, content.dataTable); !read) return read.Error();
    }
    if (const Status read = ReadConfigs(source, content); !read) return read.Error();
    // Comes last because the checks cross between files, such as from a monster's row to its model
    // in the config.
    if (const Status checked = CheckContent(content); !checked) return checked.Error();
    return content;
}

}  // namespace gridhold
