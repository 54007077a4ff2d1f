#include "pilot/stage/newcomer_run.h"

#include <fmt/format.h>

#include "pilot/stage/stage_run.h"

namespace gridhold {
namespace {

struct ClearAim {
    int stage;
    int percent;  // of the plays, at least
};

// The aims that docs/balance.md states for the first chapter.
constexpr std::array kNewcomerAims{ClearAim{1, 90}, ClearAim{2, 90}, ClearAim{3, 90}, ClearAim{4, 70}, ClearAim{5, 70}};

// The starter deck, no ally, and a shape every five seconds.
const StageRun kNewcomer{.account = StarterAccount, .skill = StagePlayer::Skill::Good, .pace = 5};

bool Cleared(const std::string& line) { return line.find(R"("result":"clear")") != std::string::npos; }

}  // namespace

int RunNewcomer(const PlayOptions& options, int seeds) {
    const int stages = static_cast<int>(kNewcomerAims.size());
    // Seed by seed, so that the lines read as one newcomer's chapter after another.
    const std::vector<std::string> lines = RunJobs(stages * seeds, [&](int job) {
        PlayOptions play = options;
        play.seed = options.seed + job / stages;
        ReportLine line = PlayStage(kNewcomerAims[job % stages].stage, kNewcomer, play);
        line.insert(line.begin() + 1, {"seed", static_cast<int>(play.seed)});
        return line;
    });

    std::vector<std::string> percents;
    int belowAim = 0;
    for (int index = 0; index < stages; ++index) {
        int clears = 0;
        for (int seed = 0; seed < seeds; ++seed) clears += Cleared(lines[seed * stages + index]) ? 1 : 0;
        const ClearAim aim = kNewcomerAims[index];
        const double percent = 100.0 * clears / seeds;
        percents.push_back(fmt::format("{:.0f}%", percent));
        if (clears * 100 >= aim.percent * seeds) continue;
        ++belowAim;
        fmt::print(stderr, "newcomer: stage {} cleared in {} of {} plays ({:.0f}%), below its aim of {}%\n", aim.stage,
                   clears, seeds, percent, aim.percent);
    }
    const bool faultless = Summarize({{"plays", stages * seeds}, {"cleared", percents}, {"belowAim", belowAim}},
                                     SumOf(lines, "faults")) == EXIT_SUCCESS;
    return faultless && belowAim == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace gridhold
