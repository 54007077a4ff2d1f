/*
 * Formats a line once, then passes it to the file and to either the listener or standard error.
 * One mutex guards both outputs, while the lowest level is atomic, so a line below it is dropped
 * before any formatting or locking.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <array>
#include <atomic>
#include <mutex>

namespace gridhold::Log {
namespace {

constexpr std::size_t kFileBytes = 512 * 1024;
constexpr std::size_t kOlderFiles = 1;
// Indexed by Level, so the order must match that enum.
constexpr std::array kFileLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};

std::atomic<Level> lowestLevel = Level::Info;
std::mutex outputsMutex;
std::unique_ptr<spdlog::logger> fileOutput;
Listener listenerOutput;

}  // namespace

Status OpenFile(const std::filesystem::path& file) {
    const std::scoped_lock lock(outputsMutex);
    try {
        // The sink without its own locking is enough, since outputsMutex is held at each use. If
        // opening throws, fileOutput is not yet assigned and an earlier file stays in use.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, kOlderFiles);
        fileOutput = std::make_unique<spdlog::logger>("", std::move(sink));
    } catch (const spdlog::spdlog_ex& error) {
        return Failure{error.what()};
    }
    fileOutput->set_level(spdlog::level::debug);
    fileOutput->flush_on(spdlog::level::info);
    // A full disk must not turn every line into a complaint about the log.
    fileOutput->set_error_handler([](const std::string&) {});
    return {};
}

void SetListener(Listener listener) {
    const std::scoped_lock lock(outputsMutex);
    listenerOutput = std::move(listener);
}

void SetLowestLevel(Level level) { lowestLevel = level; }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (level < lowestLevel) return;
    const std::string line = fmt::vformat(format, args);
    const std::scoped_lock lock(outputsMutex);
    if (fileOutput) fileOutput->log(kFileLevels[static_cast<std::size_t>(level)], line);
    if (listenerOutput) {
        // Runs with outputsMutex held, so a listener must not write to the log or replace itself:
        // that would lock the mutex twice.
        listenerOutput(level, line);
    } else if (level >= Level::Warning) {
        fmt::print(stderr, "gridhold: {}\n", line);
    }
}

}  // namespace gridhold::Log
