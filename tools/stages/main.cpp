// gridhold-stages [FILE]: writes the stage table, by default over the one in resources/.
#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "foundation/data/content_reader.h"
#include "stages/stage_table.h"

int main(int argc, char** argv) {
    using namespace gridhold;
    const std::filesystem::path file = argc > 1 ? argv[1] : Resources::Root() / ContentFile::kStages;
    const Result<std::string> table = stages::StageTableText();
    const Status written = table ? ReplaceFile(file, *table) : table.Error();
    if (!written) fmt::print(stderr, "gridhold-stages: {}\n", written.Error().message);
    return written ? 0 : 1;
}
