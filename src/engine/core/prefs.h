// The device's preferences: a few values by key, in one file that is replaced atomically. An unreadable file is set
// aside and reported, and the defaults apply. A key that holds another type reads as its default.
//
// A write that fails is not forgotten: what it held stays pending and is written again a second later, and once more
// when the preferences end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <variant>

#include "engine/core/result.h"
#include "engine/core/service.h"

namespace gridhold {

class Prefs : public Service<Prefs> {
public:
    // In the data folder.
    static constexpr const char* kFile = "preferences.json";

    explicit Prefs(std::filesystem::path file);
    // Waits for the running write and makes one last attempt at whatever is not on disk.
    ~Prefs();

    static bool HasKey(const std::string& key) { return Get().values_.contains(key); }
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    static void SetInt(const std::string& key, int value) { Get().Set(key, value); }
    static void SetFloat(const std::string& key, float value) { Get().Set(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Get().Set(key, value); }
    static void DeleteAll();

    // Starts writing what has changed, off the game thread. The engine calls this at the end of every frame.
    static void Save();
    // Writes what has changed on this thread, after the running write. True when every value is on disk.
    static bool Flush();
    // Every value set so far is on disk.
    static bool IsStored();
    // Why the latest write failed, naming the file; empty when it did not.
    static const std::string& Fault() { return Get().fault_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(const std::string& key, Value value);
    template <class T>
    T Find(const std::string& key, T fallback) const;
    std::string Text() const;
    // Takes the outcome of the running write once it has one; `wait` waits for it.
    void Collect(bool wait);
    void Settle(std::uint64_t changes, const Status& written);
    bool MayRetry() const;

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    // Counts the changes. The file holds the values as they stood after `stored_` of them.
    std::uint64_t changes_ = 0;
    std::uint64_t stored_ = 0;
    std::future<Status> writing_;
    std::uint64_t writingChanges_ = 0;
    std::string fault_;
    double failedAt_ = 0;
};

}  // namespace gridhold
