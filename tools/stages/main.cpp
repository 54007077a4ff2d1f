// gridhold-stages [FILE]: writes the stage table, by default over the one in resources/.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "foundation/data/content_reader.h"
#include "stages/stage_table.h"

int main(int argc, char** argv) {
    using namespace gridhold;
    CLI::App app("Writes the stage table that tools/stages/ describes", "gridhold-stages");
    std::filesystem::path file = Resources::Root() / ContentFile::kStages;
    app.add_option("FILE", file, "Where to write it; the shipped table otherwise");
    CLI11_PARSE(app, argc, argv);

    const Result<std::string> table = stages::StageTableText();
    // The game that reads it may run as anyone.
    const Status written = table ? ReplaceFile(file, *table, Readers::Everyone) : table.Error();
    if (!written) fmt::print(stderr, "gridhold-stages: {}\n", written.Error().message);
    return written ? 0 : 1;
}
