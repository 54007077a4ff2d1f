// `gridhold-pilot stages`: plays whole stages by touch, and prints a line for each.
#pragma once

#include <optional>
#include <string_view>

#include "pilot/report.h"
#include "pilot/stage/stage_accounts.h"
#include "pilot/stage/stage_player.h"

namespace gridhold {

struct StageRange {
    int first = 1;
    int last = 1;
};

// "3-12" or "7", within the stage table.
std::optional<StageRange> ParseStageRange(std::string_view text);

struct StageRun {
    PreparedAccount (*account)(int stage) = FairAccount;
    StagePlayer::Skill skill = StagePlayer::Skill::Good;
    double pace = StagePlayer::kTurnSeconds;
};

// The same seed gives the same line, but for its "cpuSeconds".
ReportLine PlayStage(int stage, const StageRun& run, const PlayOptions& options);
// Gives the exit code.
int RunStages(StageRange range, const StageRun& run, const PlayOptions& options);

}  // namespace gridhold
