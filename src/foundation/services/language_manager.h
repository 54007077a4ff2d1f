// Every text that the player reads, by key, in Korean or English. Add it to an object once; it then keeps that object
// across scenes. The early table is there at once, and the late one arrives a row a frame.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace gridhold {

enum class Language { English = 10, Korean = 23 };

struct LanguageData {
    std::string key;
    std::string kor;
    std::string eng;
};

inline constexpr const char* kLanguageDBEarly = "Localization/languageDBEarly.json";
inline constexpr const char* kLanguageDBLate = "Localization/languageDBLate.json";

// An empty file is an empty table.
Result<std::vector<LanguageData>> ReadLanguageTable(const std::string& path);

class LanguageManager : public Single<LanguageManager> {
public:
    using LanguageDBCallback = Action;

    static constexpr const char* kPreference = "app_language";

    // A key that the tables lack is logged and comes back as itself.
    static std::string GetString(std::string_view key);
    // With the values in place of {0}, {1} and so on.
    static std::string GetString(std::string_view key, std::initializer_list<std::string> values);

    static Language AppLanguage();
    static bool IsKorean() { return AppLanguage() == Language::Korean; }

    // The new texts are in place at once. A frame later the labels follow, and then the callback runs.
    void SetLanguage(Language language, LanguageDBCallback callback);
    // For a text that a screen writes itself: runs after each change of language for as long as `owner` lives.
    static void OnChange(const Tracked& owner, Action action);

private:
    void OnCreate() override;
    void Store(const LanguageData& row);
    Routine ReadLateTableCoro();
    Routine AnnounceChangeCoro(LanguageDBCallback callback);

    std::vector<LanguageData> languageDBEarly;
    std::vector<LanguageData> languageDBLate;
    std::map<std::string, std::string, std::less<>> languageDictionary;
    Language appLanguage = Language::Korean;
    Signal<> changed_;
};

}  // namespace gridhold
