#include "stages/stage_table.h"

#include <fmt/format.h>

#include "engine/core/resources.h"
#include "foundation/data/content_reader.h"
#include "foundation/data/json_helper.h"
#include "stages/stage_plan.h"

namespace gridhold::stages {
namespace {

// As the shortest text that reads back the same: a float widened to a double would show 2.2 as 2.200000047683716.
std::string CellText(float value) { return fmt::format("{}", value); }
std::string CellText(const auto& value) { return JsonHelper::ToText(value); }

std::string RowText(const StageData& row) {
    std::vector<std::string> members;
    VisitFields(row, [&](const char* name, const auto& field) {
        members.push_back(fmt::format("\"{}\": {}", name, CellText(field)));
    });
    return fmt::format("  {{{}}}", fmt::join(members, ", "));
}

// Reads only what the plan needs, so that a broken stage table can be written anew.
Status ReadIngredients(GameContent& content) {
    Status status = ParseMonsterDataTable(Resources::Read, content.dataTable);
    if (status) status = ParseBlockDataTable(Resources::Read, content.dataTable);
    if (status) status = ParseStatusConfig(Resources::Read, content.dataTable);
    if (status) status = ParseItemConfig(Resources::Read, content.itemConfig);
    return status;
}

}  // namespace

Result<std::string> StageTableText() {
    GameContent content;
    if (Status read = ReadIngredients(content); !read) return read.Error();
    std::vector<std::string> rows;
    for (int stage = 0; stage <= CONSTANTS::maxStage; ++stage) rows.push_back(RowText(PlanStage(stage, content)));
    const std::string table = fmt::format("[\n{}\n]\n", fmt::join(rows, ",\n"));

    const Result<GameContent> checked = ReadContent([&](const std::string& path) -> Result<std::string> {
        if (path == ContentFile::kStages) return table;
        return Resources::Read(path);
    });
    if (!checked) return checked.Error();
    return table;
}

}  // namespace gridhold::stages
