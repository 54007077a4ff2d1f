// Everything that differs between the normal summon and the high one.
#pragma once

#include <array>
#include <span>
#include <string>

#include "foundation/data/records.h"
#include "foundation/widgets/theme.h"

namespace gridhold {

struct SummonKind {
    int itemID;      // its ticket
    int summonCost;  // gems, for one draw
    std::span<const int> gradeOdds;
    int freeInterval;  // seconds
    std::string UserPlayData::*freeTime;
    const char* nameKey;
    const char* hintKey;
    theme::Tone tone;
};

inline constexpr std::array<SummonKind, 2> kSummonKinds{{
    {ItemId::kNormalTicket, 300, CONSTANTS::blockNormalGachaGradeProbability, CONSTANTS::freeNormalSummonInterval,
     &UserPlayData::freeNormalSummonTime, "summon_normal", "summon_normal_hint", theme::kAction},
    {ItemId::kHighTicket, 700, CONSTANTS::blockHighGachaGradeProbability, CONSTANTS::freeHighSummonInterval,
     &UserPlayData::freeHighSummonTime, "summon_high", "summon_high_hint", theme::kPrimary},
}};

}  // namespace gridhold
