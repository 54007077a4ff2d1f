/*
 * Turns the program's arguments into LaunchFlags, or into an exit code when the run ends there.
 * The defaults are set before parsing, so an option that is left out keeps its value and the help
 * can show the default folder. A size that ParseScreenSize refuses is thrown from its callback as
 * a parse error, and so is reported like the parser's own.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <random>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace gridhold {
namespace {

constexpr int kSmallestSide = 180;
constexpr int kLargestSide = 4096;
constexpr int kUsageError = 2;

std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative path counts as unset, so the result is absolute or empty.
    return value && value[0] == '/' ? value : "";
}

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path dataHome = FolderFromEnvironment("XDG_DATA_HOME");
    // With only HOME=/home/me set, this is /home/me/.local/share/gridhold.
    return (dataHome.empty() ? FolderFromEnvironment("HOME") / ".local/share" : dataHome) / "gridhold";
}

}  // namespace

std::optional<Vec2> ParseScreenSize(std::string_view text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    Vec2 size;
    for (const int axis : {0, 1}) {
        const std::optional<int> side = ParseInt(sides[axis]);
        // Both limits are allowed: 180x4096 passes, 179x400 does not.
        if (!side || *side < kSmallestSide || *side > kLargestSide) return std::nullopt;
        size[axis] = static_cast<float>(*side);
    }
    return size;
}

std::variant<LaunchFlags, int> ReadCommandLine(int argc, const char* const* argv) {
    LaunchFlags flags{.dataFolder = DefaultDataFolder(), .seed = std::random_device{}()};
    const auto takeSize = [&](const std::string& text) {
        flags.windowSize = ParseScreenSize(text);
        if (flags.windowSize) return;
        throw CLI::ValidationError(
            "--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", text, kSmallestSide, kLargestSide));
    };

    CLI::App app("Gridhold, a block puzzle whose blocks fight. The mouse is a finger; Escape is the back key.",
                 "gridhold");
    app.set_version_flag("--version", "gridhold " GRIDHOLD_VERSION);
    app.add_option("--data-dir", flags.dataFolder, "Where the saves, the settings and the log are kept")
        ->type_name("DIR")
        ->default_str(flags.dataFolder.string());
    app.add_option_function<std::string>("--size", takeSize, "The size of the window")->type_name("WxH");
    app.add_option("--seed", flags.seed, "Makes the random numbers repeatable")->type_name("N");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so its handler must stand first, or --help would be
        // logged as an error.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see --help)", error.what());
        return kUsageError;
    }
    return flags;
}

}  // namespace gridhold
