// The log, usable from any thread. Debug is for chatter and costs nothing unless switched on; Warning is for trouble
// that the game expects, such as a failed request; Error is for what should never happen.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/core/result.h"

namespace gridhold::Log {

enum class Level { Debug, Info, Warning, Error };

using Listener = std::function<void(Level, std::string_view)>;

// Adds a file of bounded size to where the lines go.
Status OpenFile(const std::filesystem::path& file);
// The listener takes the place of standard error, which otherwise gets the warnings and errors.
void SetListener(Listener listener);
void SetLowestLevel(Level level);

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace gridhold::Log
