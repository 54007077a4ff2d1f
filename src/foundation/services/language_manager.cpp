/*
 * Loads two tables of texts and keeps one dictionary that holds a single text per key. OnCreate
 * picks the language, stores the early rows at once and leaves the late rows to a routine;
 * SetLanguage overwrites the dictionary from both tables. Listeners registered through OnChange
 * hear of a switch a frame later. The static readers work without a manager too: GetString then
 * gives back the key, and AppLanguage says Korean.
 */
#include "foundation/services/language_manager.h"

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/scene/object.h"
#include "foundation/data/json_helper.h"

namespace gridhold {

void VisitFields(RowOf<LanguageData> auto& row, auto&& visit) {
    visit("key", row.key);
    visit("kor", row.kor);
    visit("eng", row.eng);
}

namespace {

const char* CodeOf(Language language) { return language == Language::Korean ? "kor" : "eng"; }

// On the first run the system language decides, "ko" giving Korean and anything else English. The
// choice is saved, so a later change of the system language has no effect. A saved value other
// than "kor" reads as English.
Language StoredLanguage() {
    if (Prefs::GetString(LanguageManager::kPreference).empty()) {
        const bool korean = Application::SystemLanguage() == "ko";
        Prefs::SetString(LanguageManager::kPreference, CodeOf(korean ? Language::Korean : Language::English));
    }
    const bool korean = Prefs::GetString(LanguageManager::kPreference) == CodeOf(Language::Korean);
    return korean ? Language::Korean : Language::English;
}

std::vector<LanguageData> TableOrNothing(const std::string& path) {
    auto table = ReadLanguageTable(path);
    if (table) return std::move(*table);
    Log::Error("{}", table.Error().message);
    return {};
}

}  // namespace

Result<std::vector<LanguageData>> ReadLanguageTable(const std::string& path) {
    const auto text = Resources::Read(path);
    if (!text) return text.Error();
    // Blank text is caught before parsing, so it counts as an empty table and not as an error.
    if (Trim(*text).empty()) return std::vector<LanguageData>{};
    Result<std::vector<LanguageData>> rows = JsonHelper::FromJson<LanguageData>(JsonHelper::FixJson(*text));
    if (!rows) return Fail("{}: {}", path, rows.Error().message);
    return rows;
}

void LanguageManager::OnCreate() {
    KeepAcrossScenes(Owner());
    appLanguage = StoredLanguage();
    Log::Info("App Language: {}", CodeOf(appLanguage));

    languageDBEarly = TableOrNothing(kLanguageDBEarly);
    languageDBLate = TableOrNothing(kLanguageDBLate);
    for (const LanguageData& row : languageDBEarly) Store(row);
    StartRoutine(ReadLateTableCoro());
}

std::string LanguageManager::GetString(std::string_view key) {
    if (const LanguageManager* manager = Instance()) {
        const auto found = manager->languageDictionary.find(key);
        if (found != manager->languageDictionary.end()) return found->second;
    }
    Log::Warning("GetString(): Not found key = {}", key);
    return std::string(key);
}

std::string LanguageManager::GetString(std::string_view key, std::initializer_list<std::string> values) {
    std::string text = GetString(key);
    int index = 0;
    for (const std::string& value : values) {
        const std::string mark = fmt::format("{{{}}}", index++);
        // The search resumes behind the inserted value, so a value that contains its own mark
        // cannot loop forever. With "3" and "5", "{0}/{1}" becomes "3/{1}" and then "3/5".
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

Language LanguageManager::AppLanguage() { return Instance() ? Instance()->appLanguage : Language::Korean; }

void LanguageManager::SetLanguage(Language language, LanguageDBCallback callback) {
    Log::Info("SetLanguage(): {}", CodeOf(language));
    appLanguage = language;
    Prefs::SetString(kPreference, CodeOf(language));
    // These loops need appLanguage to be set already. If ReadLateTableCoro is still running, it
    // only writes the same texts again, since Store looks at appLanguage for each row.
    for (const LanguageData& row : languageDBEarly) Store(row);
    for (const LanguageData& row : languageDBLate) Store(row);
    StartRoutine(AnnounceChangeCoro(std::move(callback)));
}

void LanguageManager::OnChange(const Tracked& owner, Action action) {
    if (Instance()) Instance()->changed_.Connect(owner, std::move(action));
}

void LanguageManager::Store(const LanguageData& row) {
    // A key that occurs twice keeps the row stored last.
    languageDictionary[row.key] = appLanguage == Language::Korean ? row.kor : row.eng;
}

Routine LanguageManager::ReadLateTableCoro() {
    for (const LanguageData& row : languageDBLate) {
        Store(row);
        co_await NextFrame();
    }
}

Routine LanguageManager::AnnounceChangeCoro(LanguageDBCallback callback) {
    co_await NextFrame();
    changed_.Emit();
    if (callback) callback();
}

}  // namespace gridhold
