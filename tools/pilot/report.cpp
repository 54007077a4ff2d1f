#include "pilot/report.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <thread>

#include "engine/core/files.h"
#include "pilot/temporary_folder.h"

namespace gridhold {
namespace {

void PrintText(const std::string& json) {
    fmt::print("{}\n", json);
    std::fflush(stdout);
}

std::string LineOfJob(int job, int waitStatus, const std::filesystem::path& file) {
    const Result<std::string> line = ReadFile(file);
    if (line && waitStatus == 0) return *line;
    const std::string end = WIFSIGNALED(waitStatus) ? fmt::format("signal {}", WTERMSIG(waitStatus))
                                                    : fmt::format("exit code {}", WEXITSTATUS(waitStatus));
    return JsonText({{"job", job}, {"died", end}, {"faults", 1}});
}

}  // namespace

std::string JsonText(const ReportLine& line) {
    auto json = nlohmann::ordered_json::object();
    for (const ReportField& field : line) std::visit([&](const auto& value) { json[field.name] = value; }, field.value);
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Print(const ReportLine& line) { PrintText(JsonText(line)); }

double NumberIn(std::string_view json, const std::string& name) { return nlohmann::json::parse(json).value(name, 0.0); }

int Summarize(ReportLine summary, int faults) {
    summary.push_back({"faults", faults});
    Print(summary);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::vector<std::string> RunJobs(int count, const std::function<ReportLine(int)>& job) {
    const TemporaryFolder folder;
    const auto fileOf = [&](int index) { return folder.Path() / std::to_string(index); };
    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1U);

    std::vector<std::string> lines(count);
    std::map<pid_t, int> running;
    for (int started = 0, printed = 0; printed < count;) {
        for (; started < count && running.size() < cores; ++started) {
            std::fflush(nullptr);
            const pid_t worker = fork();
            if (worker == 0) _exit(ReplaceFile(fileOf(started), JsonText(job(started))) ? EXIT_SUCCESS : EXIT_FAILURE);
            if (worker > 0) running[worker] = started;
            if (worker < 0) lines[started] = JsonText({{"job", started}, {"died", "not started"}, {"faults", 1}});
        }
        int status = 0;
        if (const auto ended = running.extract(wait(&status))) {
            lines[ended.mapped()] = LineOfJob(ended.mapped(), status, fileOf(ended.mapped()));
        }
        while (printed < count && !lines[printed].empty()) PrintText(lines[printed++]);
    }
    return lines;
}

int SumOf(const std::vector<std::string>& lines, const std::string& count) {
    int sum = 0;
    for (const std::string& line : lines) sum += static_cast<int>(NumberIn(line, count));
    return sum;
}

}  // namespace gridhold
