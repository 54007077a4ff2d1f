// `gridhold-pilot campaign`: one new account, by touch, from the title to the last stage. It lets real time pass when
// it waits for energy or eggs.
#pragma once

#include <functional>

#include "pilot/driver.h"
#include "pilot/report.h"

namespace gridhold {

struct CampaignResult {
    int highestStage = 0;
    int plays = 0;
    double days = 0;
    int mostTries = 0;
};

// For a game just launched on an empty data folder. A stage that takes more tries than anyone would give it is a fault.
// `cleared` hears how each stage went, and what the account had when it began it.
CampaignResult PlayCampaign(Driver& game, int lastStage, const std::function<void(const ReportLine&)>& cleared = {});

// The command: a line for each stage, and the exit code.
int RunCampaign(int lastStage, const PlayOptions& options);

}  // namespace gridhold
