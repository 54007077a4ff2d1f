// What can be changed without a new build. docs/settings.md describes the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/result.h"
#include "engine/render/antialiasing.h"
#include "platform/outside_services.h"

namespace gridhold {

struct Settings {
    static constexpr const char* kFile = "settings.json";

    GOOGLE_ADS adUnits;
    std::string storePage = "https://example.com/gridhold";
    std::string latestVersion = GRIDHOLD_VERSION;
    bool updateRequired = false;
    bool internetReachable = true;
    // None: what the renderer affords. In the file it is true for samples or false for none.
    std::optional<Antialiasing> antialiasing;
};

// No file, or a setting left out, means the default. A failure names the file, the setting and what is wrong with it.
Result<Settings> ReadSettings(const std::filesystem::path& dataFolder);

}  // namespace gridhold
