/*
 * Reads, finds and lists files below one root folder, which is worked out on first use and can be
 * replaced for later calls by SetRoot.
 */
#include "engine/core/resources.h"

#include <algorithm>

#include "engine/core/files.h"

namespace gridhold::Resources {
namespace {

namespace fs = std::filesystem;

fs::path BesideTheProgram() {
    std::error_code ignored;
    // Drops the program's name and its folder: /opt/x/bin/game leads to /opt/x/share/gridhold.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "gridhold";
}

fs::path& CurrentRoot() {
    static fs::path root = BesideTheProgram();
    return root;
}

}  // namespace

Result<std::string> Read(std::string_view path) { return ReadFile(Root() / path); }

bool Exists(std::string_view path) {
    std::error_code ignored;
    return fs::exists(Root() / path, ignored);
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    std::vector<std::string> paths;
    std::error_code ignored;
    // A folder that cannot be opened gives an end iterator, and so an empty list.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root() / folder, ignored)) {
        // Relative to the root, so each path can be handed back to Read.
        std::string path = entry.path().lexically_relative(Root()).generic_string();
        if (entry.is_regular_file(ignored) && path.ends_with(suffix)) paths.push_back(std::move(path));
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

const fs::path& Root() { return CurrentRoot(); }

void SetRoot(fs::path root) { CurrentRoot() = std::move(root); }

}  // namespace gridhold::Resources
