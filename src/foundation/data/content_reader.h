// Reads the content's files. A failure names the file, the row and the cause.
#pragma once

#include <functional>
#include <string>

#include "engine/core/result.h"
#include "foundation/data/content.h"

namespace gridhold {

namespace ContentFile {
inline constexpr const char* kMonsters = "JsonData/MonsterDataTable.json";
inline constexpr const char* kBlocks = "JsonData/BlockDataTable.json";
inline constexpr const char* kStages = "JsonData/StageDataTable.json";
inline constexpr const char* kBossPatterns = "TsvData/BossData/0_BossPattern.tsv";
inline constexpr const char* kBossSummons = "TsvData/BossData/3_SummonPattern.tsv";
inline constexpr const char* kBossMatches = "TsvData/BossData/4_MatchPattern.tsv";
inline constexpr const char* kMonsterConfig = "Config/MonsterConfig.json";
inline constexpr const char* kShapeConfig = "Config/ShapeBlockConfig.json";
}  // namespace ContentFile

// Gives the text of a file under resources/.
using TextSource = std::function<Result<std::string>(const std::string& path)>;

// Every file, each checked against the others.
Result<GameContent> ReadContent(const TextSource& source);

// One table, replacing what `table` held of it.
Status ParseMonsterDataTable(const TextSource& source, DataTable& table);
Status ParseBlockDataTable(const TextSource& source, DataTable& table);
Status ParseStageDataTable(const TextSource& source, DataTable& table);
Status ParseStatusConfig(const TextSource& source, DataTable& table);
Status ParseItemConfig(const TextSource& source, ItemConfig& items);
// The six boss tables. An empty cell keeps its field's default; so does one that cannot be read, which is logged.
Status ParseBossData(const TextSource& source, DataTable& table);

// That every value is one the game can use and every id names something.
Status CheckContent(const GameContent& content);

}  // namespace gridhold
