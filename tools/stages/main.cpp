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
    Status written = table ? ReplaceFile(file, *table) : table.Error();
    // ReplaceFile keeps a file to its owner, but the game that reads this one may run as anyone.
    std::error_code unshared;
    if (written) std::filesystem::permissions(file, std::filesystem::perms{0644}, unshared);
    if (unshared) written = Fail("{}: {}", file.string(), unshared.message());
    if (!written) fmt::print(stderr, "gridhold-stages: {}\n", written.Error().message);
    return written ? 0 : 1;
}
