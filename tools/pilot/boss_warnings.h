// How well the bosses warn of their attacks. Each boss takes its turns alone over a board full of blocks that nothing
// can kill, and every cell that a turn hurts or empties is looked up in the boss's telegraph: was it marked in the
// frame before, only in the frame of the strike, or never?
#pragma once

#include <string>
#include <vector>

#include "pilot/boss_fight.h"

namespace gridhold {

// An attack, known by what it shows.
struct KnownAttack {
    std::string name;
    Signs signs;          // a turn is the first attack of its boss whose signs it shows
    bool audited = true;  // summons hurt nothing themselves, and a gust only moves blocks
};

struct WarnedBoss {
    std::string name;
    int monIndex;
    BossFight::Difficulty difficulty;
    std::vector<KnownAttack> attacks;
};

// The bosses that take turns, in the forms and at the difficulty that have every attack.
const std::vector<WarnedBoss>& WarnedBosses();

// What the turns of one attack did.
struct WarningTally {
    std::string attack;
    int turns = 0;
    int hurt = 0;      // cells whose block was hurt or taken away
    int marked = 0;    // of those, marked in the frame before
    int lapsed = 0;    // marked earlier in the turn, but no longer
    int atStrike = 0;  // marked first in the frame of the hurt
    int unmarked = 0;
    int spared = 0;  // cells marked but not hurt
};

// Plays the boss's turns until every audited attack has come `turnsEach` times, or until that is hopeless. Gives one
// tally for each audited attack, in the boss's order; one that never came has no turns.
std::vector<WarningTally> AuditWarnings(Driver& game, const WarnedBoss& boss, int turnsEach);

// The command: a line for each attack of each boss, and a summary whose faults are the cells hurt unmarked.
int RunWarnings(const PlayOptions& options, int turnsEach);

}  // namespace gridhold
