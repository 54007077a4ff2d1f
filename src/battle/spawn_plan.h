// Who comes in a stage, and when. The waves use the plan up as they go.
#pragma once

#include <string_view>
#include <vector>

namespace gridhold {

struct StageData;

struct EnemySpawnData {
    int enemyID = 0;
    int level = 1;
    int spawnCount = 1;
};

struct BossSpawnData {
    enum class BossDifficulty { Easy, Normal, Hard };

    int enemyID = 0;
    int level = 1;
    BossDifficulty bossDiff = BossDifficulty::Easy;
};

struct InGameEnemySpawnData {
    // Each is true while such a boss is still to come.
    bool isBossStage = false;
    bool isMiddleBossStage = false;
    std::vector<BossSpawnData> finalBossSpawnData;
    std::vector<BossSpawnData> middleBossSpawnData;
    std::vector<int> middleBossSpawnWave;

    // A stage that draws its enemies.
    std::vector<int> rndSpawnAtt;
    int rndSpawnMaxClass = 0;
    std::vector<float> rndSpawnRate;  // percent, by class
    int spawnMonLevel = 1;
    int spawnMonVar = 0;

    // A stage that lists them; the counts add up to ten a wave.
    std::vector<EnemySpawnData> enemySpawnData;
};

InGameEnemySpawnData SpawnPlanOf(const StageData& stage);

// A stage row's list of attributes; all five where it leaves the choice open.
std::vector<int> SplitAttributes(std::string_view list);

// The class that a roll from 1 to 1000 selects. The last class takes whatever the others leave.
int ClassOfRoll(const std::vector<float>& rates, int roll);

}  // namespace gridhold
