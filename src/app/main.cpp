#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/core/log.h"
#include "engine/host/window_host.h"

namespace gridhold {
namespace {

constexpr const char* kLogFile = "gridhold.log";

// A folder that is there but cannot be written still opens the window, where the title names it and the cause, and
// the log goes to the terminal instead. A log file that is writable in such a folder is left alone too.
Status OpenDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Fail("{}: {}", folder.string(), error.message());
    const Status opened = access(folder.c_str(), W_OK) == 0 ? Log::OpenFile(folder / kLogFile)
                                                            : Fail("{}: {}", folder.string(), std::strerror(errno));
    if (opened) return {};
    Log::SetListener([](Log::Level, std::string_view line) { fmt::print(stderr, "gridhold: {}\n", line); });
    Log::Warning("{}. The log goes to the terminal.", opened.Error().message);
    return {};
}

Status Play(const LaunchFlags& flags) {
    if (Status opened = OpenDataFolder(flags.dataFolder); !opened) return opened;
    if (Status loaded = LoadGame(); !loaded) return loaded;
    const Result<Settings> settings = ReadSettings(flags.dataFolder);
    if (!settings) return settings.Error();

    WindowOptions window{.title = "Gridhold", .icon = "app_icon", .size = flags.windowSize};
    window.antialiasing = settings->antialiasing;
    Result<std::unique_ptr<WindowHost>> host =
        WindowHost::Open(window, {.dataFolder = flags.dataFolder, .appVersion = GRIDHOLD_VERSION}, flags.seed);
    if (!host) return host.Error();

    const Game game(LocalServices(*settings), *settings);
    (*host)->Run();
    return {};
}

}  // namespace
}  // namespace gridhold

int main(int argc, char** argv) {
    using namespace gridhold;

    const std::variant<LaunchFlags, int> flags = ReadCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&flags)) return *exitCode;

    const Status outcome = Play(std::get<LaunchFlags>(flags));
    if (!outcome) Log::Error("{}", outcome.Error().message);
    return outcome ? EXIT_SUCCESS : EXIT_FAILURE;
}
