#include "engine/core/prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace gridhold {
namespace {

using Json = nlohmann::json;

bool IsPreference(const Json& value) {
    if (value.is_number_integer()) return std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
    if (value.is_number_float()) return std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    return value.is_string();
}

Result<Json> ReadPreferences(const std::filesystem::path& file) {
    const Result<std::string> text = ReadFile(file);
    if (!text) return text.Error();
    Json table = Json::parse(*text, nullptr, false);
    if (!table.is_object() || !std::all_of(table.begin(), table.end(), IsPreference)) {
        return Fail("{}: not a table of numbers and texts", file.string());
    }
    return table;
}

}  // namespace

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ignored;
    if (std::filesystem::exists(file_, ignored)) Load();
}

Prefs::~Prefs() {
    if (writing_.valid()) writing_.wait();
    Save();
}

void Prefs::Load() {
    const Result<Json> table = ReadPreferences(file_);
    if (!table) {
        const Result<std::filesystem::path> aside = SetFileAside(file_);
        Log::Warning("{}; the defaults apply ({})", table.Error().message,
                     aside ? "kept as " + aside->string() : aside.Error().message);
        return;
    }
    for (const auto& [key, value] : table->items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_float()) {
            values_[key] = value.get<float>();
        } else {
            values_[key] = value.get<int>();
        }
    }
}

template <class T>
T Prefs::Find(const std::string& key, T fallback) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Prefs::GetInt(const std::string& key, int fallback) { return Get().Find(key, fallback); }

float Prefs::GetFloat(const std::string& key, float fallback) { return Get().Find(key, fallback); }

std::string Prefs::GetString(const std::string& key, const std::string& fallback) { return Get().Find(key, fallback); }

void Prefs::Set(const std::string& key, Value value) {
    changed_ = changed_ || !values_.contains(key) || values_[key] != value;
    values_[key] = std::move(value);
}

void Prefs::DeleteAll() {
    Get().values_.clear();
    Get().changed_ = true;
}

void Prefs::Save() {
    Prefs& prefs = Get();
    if (!prefs.changed_) return;
    // A slider changes its value every frame: rather than wait for the disk, leave it to a later frame.
    if (prefs.writing_.valid() && prefs.writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    prefs.changed_ = false;

    Json table = Json::object();
    for (const auto& entry : prefs.values_) {
        std::visit([&](const auto& value) { table[entry.first] = value; }, entry.second);
    }
    prefs.writing_ = std::async(std::launch::async, [file = prefs.file_, text = table.dump(2) + "\n"] {
        if (const Status status = ReplaceFile(file, text); !status) {
            Log::Warning("The preferences were not saved: {}", status.Error().message);
        }
    });
}

}  // namespace gridhold
