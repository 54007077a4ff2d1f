// One boss alone in the real stage scene, for the tests and the gallery. Its attacks are told apart as a player tells
// them apart: by what can be seen.
#pragma once

#include <set>
#include <string>

#include "battle/bosses/boss_enemy.h"
#include "pilot/driver.h"

namespace gridhold {

// The effects that play and the boss's animator state; "aside", "turned" or "straight" for how it stands; and
// "summons" while any are alive.
using Signs = std::set<std::string>;

class BossFight {
public:
    using Difficulty = BossEnemy::BossDifficultyLevel;

    static constexpr int kLevel = 12;

    // A middle boss that sets no missions. The player and the slots outlast anything.
    BossFight(Driver& game, int monIndex, Difficulty difficulty = Difficulty::Hard);

    // Puts a block wherever the rows have a digit, its attribute, and the cell is free.
    static void Lay(const std::vector<std::string_view>& rows);

    static void KillSummons();

    Signs Look() const;
    bool Shows(const Signs& signs) const;
    // Until they show, having not shown before.
    bool Until(const Signs& signs);

    Handle<BossEnemy> boss;

private:
    Driver& game_;
};

}  // namespace gridhold
