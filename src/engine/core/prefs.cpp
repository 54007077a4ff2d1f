/*
 * Keeps the preferences in a map and writes the whole map as JSON once it has changed. Save hands
 * a snapshot to a background thread, and a later Save, Flush or IsStored collects the outcome.
 * Settle then records either how many changes are on disk or the fault that holds back the next
 * Save for a while. The background write works on copies, so the map and the counters need no
 * lock.
 */
#include "engine/core/prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace gridhold {
namespace {

using Json = nlohmann::json;

constexpr double kRetrySeconds = 1;

// Bounds the numbers so that Load can convert them to int or float without overflow. A single
// boolean, null, nested or oversized value makes the whole file count as unreadable.
bool IsPreference(const Json& value) {
    if (value.is_number_integer()) return std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
    if (value.is_number_float()) return std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    return value.is_string();
}

Result<Json> ReadPreferences(const std::filesystem::path& file) {
    const Result<std::string> text = ReadFile(file);
    if (!text) return text.Error();
    // With exceptions off, malformed text yields a discarded value, which is no object and so
    // fails the next test.
    Json table = Json::parse(*text, nullptr, false);
    if (!table.is_object() || !std::all_of(table.begin(), table.end(), IsPreference)) {
        return Fail("{}: not a table of numbers and texts", file.string());
    }
    return table;
}

// The host's real time where there is an engine, so that a test that skips time sees the retries.
double Seconds() {
    if (Time::Exists()) return Time::Real();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    // A missing file is no fault: the map stays empty and nothing is logged.
    std::error_code ignored;
    if (std::filesystem::exists(file_, ignored)) Load();
}

Prefs::~Prefs() {
    // Flush goes through Get, which still works here because the Service base clears its pointer
    // only after this body.
    if (!Flush()) Log::Error("The latest preferences could not be saved. {}", fault_);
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
    const auto entry = values_.find(key);
    // Setting an equal value again is no change and causes no write. The same number as another
    // type does count as one.
    if (entry != values_.end() && entry->second == value) return;
    values_[key] = std::move(value);
    ++changes_;
}

void Prefs::DeleteAll() {
    Get().values_.clear();
    ++Get().changes_;
}

std::string Prefs::Text() const {
    Json table = Json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { table[entry.first] = value; }, entry.second);
    }
    return table.dump(2) + "\n";
}

void Prefs::Collect(bool wait) {
    if (!writing_.valid()) return;
    if (!wait && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // get() leaves the future invalid, which is what lets Save start another write.
    Settle(writingChanges_, writing_.get());
}

void Prefs::Settle(std::uint64_t changes, const Status& written) {
    if (written) {
        // The count belongs to the text that was written, not to the present. With a snapshot
        // taken at change 5 and two more made meanwhile, stored_ becomes 5 against 7, and the next
        // Save writes again.
        stored_ = changes;
        if (!std::exchange(fault_, {}).empty()) Log::Info("The preferences are on disk again.");
        return;
    }
    failedAt_ = Seconds();
    // The retry clock has been restarted above, but a repeated message is logged only the first
    // time.
    if (written.Error().message == fault_) return;
    fault_ = written.Error().message;
    Log::Error("{}. The preferences are kept in memory and saving will be tried again.", fault_);
}

// Only Save asks this; Flush tries at once, however recent the failure.
bool Prefs::MayRetry() const { return fault_.empty() || Seconds() - failedAt_ >= kRetrySeconds; }

void Prefs::Save() {
    Prefs& prefs = Get();
    prefs.Collect(false);
    // A slider changes its value every frame: rather than wait for the disk, leave it to a later frame.
    if (prefs.writing_.valid() || prefs.stored_ == prefs.changes_ || !prefs.MayRetry()) return;
    // Noted together with the snapshot, since changes_ may grow before the outcome is collected.
    prefs.writingChanges_ = prefs.changes_;
    prefs.writing_ =
        std::async(std::launch::async, [file = prefs.file_, text = prefs.Text()] { return ReplaceFile(file, text); });
}

bool Prefs::Flush() {
    Prefs& prefs = Get();
    // Waiting first keeps the older snapshot from replacing the newer text written below.
    prefs.Collect(true);
    if (prefs.stored_ != prefs.changes_) prefs.Settle(prefs.changes_, ReplaceFile(prefs.file_, prefs.Text()));
    return prefs.stored_ == prefs.changes_;
}

bool Prefs::IsStored() {
    Prefs& prefs = Get();
    prefs.Collect(false);
    return prefs.stored_ == prefs.changes_;
}

}  // namespace gridhold
