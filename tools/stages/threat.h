// Paper estimates of how the fair deck fares in a stage, which let enemies of any attribute and class be given the
// level that makes them equally hard. The weights are fitted to played stages; docs/balance.md has the results.
#pragma once

#include <vector>

#include "foundation/data/data_table.h"

namespace gridhold::stages {

struct EnemyShare {
    int index;
    double share;
};
// Who comes in a stage's waves, with shares that add up to 1.
std::vector<EnemyShare> RosterOf(const StageData& row, const DataTable& table);

class Estimate {
public:
    // `row` needs its number, its map and its shapes.
    Estimate(const StageData& row, const DataTable& table);

    // How hard the waves press.
    double Threat(const std::vector<EnemyShare>& roster, int level, double spawnDelay) const;
    // Lines grow stronger through a stage, so it matters after how many seconds the boss comes.
    double LinesToFell(int boss, int level, double seconds) const;

private:
    struct Supply {
        BlockStatusData block;
        double share;  // of the cells that are placed
    };

    // Of an average block on the board.
    double DamageRateAgainst(int attribute) const;
    double ToughnessAgainst(int attribute) const;

    const DataTable& table_;
    std::vector<Supply> supply_;
    double reach_ = 0;  // what several targets and a wider range add to the blocks' fire
};

}  // namespace gridhold::stages
