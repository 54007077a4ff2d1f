/*
 * Reads the settings file into a Settings. A table ties the name of a setting to a pointer to its
 * field, and the type of that pointer decides which JSON values are accepted. Parse looks up and
 * assigns the entries one by one, then checks the store page and the version on the finished
 * result, defaults included. The first problem ends the reading.
 */
#include "app/settings.h"

#include <nlohmann/json.hpp>

#include <map>
#include <variant>

#include "engine/core/files.h"
#include "foundation/flow/title_manager.h"

namespace gridhold {
namespace {

using Field = std::variant<std::string*, bool*, std::optional<Antialiasing>*>;

// The pointers lead into the given object, which must outlive the map and stay where it is. A name
// that is not listed here is refused by Parse.
std::map<std::string, Field> FieldsOf(Settings& settings) {
    return {{"blockSummonAdUnit", &settings.adUnits.BlockSummonRewardedAdUnitId},
            {"stageClearAdUnit", &settings.adUnits.StageClearRewardedAdUnitId},
            {"hatchTimeAdUnit", &settings.adUnits.ReduceHatchTimeAdUnitUd},
            {"interstitialAdUnit", &settings.adUnits.StageInterstitialAdUnitId},
            {"storePage", &settings.storePage},
            {"latestVersion", &settings.latestVersion},
            {"updateRequired", &settings.updateRequired},
            {"internetReachable", &settings.internetReachable},
            {"antialiasing", &settings.antialiasing}};
}

Status Assign(const Field& field, const std::string& name, const nlohmann::json& value) {
    const bool isText = std::holds_alternative<std::string*>(field);
    // After this check the two branches for flags can read a boolean without testing the type
    // again.
    if (!isText && !value.is_boolean()) return Fail("\"{}\" must be true or false", name);
    if (bool* const* flag = std::get_if<bool*>(&field)) {
        value.get_to(**flag);
    } else if (auto* const* smoothing = std::get_if<std::optional<Antialiasing>*>(&field)) {
        **smoothing = value.get<bool>() ? Antialiasing::Samples : Antialiasing::Off;
    } else {
        if (!value.is_string()) return Fail("\"{}\" must be a text in double quotes", name);
        value.get_to(*std::get<std::string*>(field));
    }
    return {};
}

Result<Settings> Parse(const std::string& text) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        const std::string_view cause = error.what();  // begins with the library's own code for it
        // Cuts everything up to the first space. Without a space, find gives npos, npos + 1 wraps
        // to 0, and the whole text is kept.
        return Fail("{}", cause.substr(cause.find(' ') + 1));
    }
    if (!document.is_object()) return Fail("the settings must stand between {{ and }}");

    // Starts from the defaults, so a setting that is not in the file keeps its own.
    Settings settings;
    const std::map<std::string, Field> fields = FieldsOf(settings);
    for (const auto& [name, value] : document.items()) {
        const auto field = fields.find(name);
        // dump() puts the name in quotes and escapes control characters in it.
        if (field == fields.end()) return Fail("there is no setting {}", nlohmann::json(name).dump());
        if (const Status assigned = Assign(field->second, name, value); !assigned) return assigned.Error();
    }

    // The address goes to the system's opener, which would just as well run a local file.
    if (!settings.storePage.starts_with("https://")) return Fail("\"storePage\" must begin with https://");
    // Text that is no version and a version that comes to 0 are refused alike.
    if (TitleManager::VersionStringToInt(settings.latestVersion).value_or(0) == 0) {
        return Fail("\"latestVersion\" must be a version such as 1.2.3");
    }
    return settings;
}

}  // namespace

Result<Settings> ReadSettings(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / Settings::kFile;
    std::error_code ignored;
    // The error code keeps exists() from throwing. A check that fails counts as no file and gives
    // the defaults.
    if (!std::filesystem::exists(file, ignored)) return Settings{};

    const Result<std::string> text = ReadFile(file);
    if (!text) return text.Error();
    Result<Settings> settings = Parse(*text);
    if (!settings) return Fail("{}: {}", file.string(), settings.Error().message);
    return settings;
}

}  // namespace gridhold
