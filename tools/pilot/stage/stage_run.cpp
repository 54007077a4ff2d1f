/*
 * Plays stages as jobs and turns each into a report line. RunStages gives every job one stage;
 * PlayStage builds the account, starts a Driver of its own and hands it to a StagePlayer. The
 * summary is then counted from the text of the finished lines.
 */
#include "pilot/stage/stage_run.h"

#include <ctime>

#include "battle/player_manager.h"
#include "engine/core/format.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

// Indexed by the value of StagePlayer::Outcome, so both must keep the same order.
constexpr std::array kOutcomeNames{"clear", "over", "stuck"};

double Rounded(double value) { return std::round(value * 100) / 100; }

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

// A single number is both the first and the last piece, so "7" gives 7 to 7. "12-3" and "1-2-3"
// give nothing.
std::optional<StageRange> ParseStageRange(std::string_view text) {
    const std::vector<std::string> ends = Split(text, '-');
    const std::optional<int> first = ParseInt(ends.front());
    const std::optional<int> last = ParseInt(ends.back());
    if (ends.size() > 2 || !first || !last || *first > *last || *last > CONSTANTS::maxStage) return std::nullopt;
    return StageRange{*first, *last};
}

ReportLine PlayStage(int stage, const StageRun& run, const PlayOptions& options) {
    const double cpuAtStart = CpuSeconds();
    Driver game(run.account(stage), options);
    // These values stand when the stage can't be started: stuck, no time, no lines, full health.
    auto outcome = StagePlayer::Outcome::Stuck;
    double gameSeconds = 0;
    int lines = 0;
    double health = 1;
    if (StartStage(game, stage)) {
        const double start = Time::Now();
        outcome = StagePlayer(game, run.skill, options.seed, run.pace).PlayToTheEnd();
        gameSeconds = Time::Now() - start;
        lines = PuzzleManager::Instance()->matchCount;
        const PlayerManager& player = *PlayerManager::Instance();
        health = std::max(static_cast<double>(player.userHp) / player.userMaxHp, 0.0);
    }
    // The managers are read before quitting, and the faults after it, so that one raised by
    // quitting counts too.
    game.Quit();

    ReportLine line{{"stage", stage},
                    {"result", std::string(kOutcomeNames[static_cast<int>(outcome)])},
                    {"gameSeconds", Rounded(gameSeconds)},
                    {"cpuSeconds", Rounded(CpuSeconds() - cpuAtStart)},
                    {"lines", lines},
                    {"health", Rounded(health)},
                    {"faults", static_cast<int>(game.Faults().size())}};
    if (!game.Faults().empty()) line.push_back({"why", game.Faults()});
    return line;
}

int RunStages(StageRange range, const StageRun& run, const PlayOptions& options) {
    // Both ends are included: 3 to 12 makes 10 jobs, and job 0 plays stage 3.
    const int count = range.last - range.first + 1;
    const std::vector<std::string> lines =
        RunJobs(count, [&](int job) { return PlayStage(range.first + job, run, options); });

    ReportLine summary{{"stages", count}};
    for (const std::string outcome : kOutcomeNames) {
        const auto has = [&](const std::string& line) { return line.find('"' + outcome + '"') != std::string::npos; };
        summary.push_back({outcome, static_cast<int>(std::ranges::count_if(lines, has))});
    }
    return Summarize(summary, SumOf(lines, "faults"));
}

}  // namespace gridhold
