// What can be changed without a new build. docs/settings.md describes the file.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/result.h"
#include "platform/outside_services.h"

namespace gridhold {

struct Settings {
    static constexpr const char* kFile = "settings.json";

    GOOGLE_ADS adUnits;
    std::string storePage = "https://example.com/gridhold";
    std::string latestVersion = GRIDHOLD_VERSION;
    bool updateRequired = false;
    bool internetReachable = true;
    bool antialiasing = true;
};

// No file, or a setting left out, means the default. A failure names the file, the setting and what is wrong with it.
Result<Settings> ReadSettings(const std::filesystem::path& dataFolder);

}  // namespace gridhold
