// The device's preferences: a few values by key, in one file that is replaced atomically. An unreadable file is set
// aside and reported, and the defaults apply. A key that holds another type reads as its default.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <variant>

#include "engine/core/service.h"

namespace gridhold {

class Prefs : public Service<Prefs> {
public:
    explicit Prefs(std::filesystem::path file);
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

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(const std::string& key, Value value);
    template <class T>
    T Find(const std::string& key, T fallback) const;

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
    std::future<void> writing_;
};

}  // namespace gridhold
