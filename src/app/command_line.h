#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/core/math.h"

namespace gridhold {

struct LaunchFlags {
    std::filesystem::path dataFolder;
    std::optional<Vec2> windowSize;
    std::uint64_t seed = 0;
};

// The flags; or the exit code, once the help, the version or a complaint has been printed.
std::variant<LaunchFlags, int> ReadCommandLine(int argc, const char* const* argv);

// "540x960"
std::optional<Vec2> ParseScreenSize(std::string_view text);

}  // namespace gridhold
