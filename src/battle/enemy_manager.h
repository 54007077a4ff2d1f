// The stage's waves: spawns the enemies of the plan, brings in the bosses, counts the dead and decides the clear.
// Enemies are pooled by monster index; a boss is made for its fight and destroyed after it.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "battle/spawn_plan.h"
#include "engine/scene/object.h"

namespace gridhold {

class BossEnemy;
class Enemy;
class NormalEnemy;

class EnemyManager : public Single<EnemyManager> {
public:
    // Spawning stops at the first of these, and resumes at the second.
    static constexpr int maxlivingEnemyCount = 20;
    static constexpr int reInsEnemyCount = 15;

    std::vector<Object*> enemySpawners;  // one a lane, for the Normal class
    std::vector<Object*> namedSpawners;  // between the lanes, for the wider classes
    Object* bossSpawner = nullptr;
    Object* bossWarningPanel = nullptr;

    InGameEnemySpawnData curEnemySpawnData;
    // The waves' enemies and the bosses, until their death has been played out. Summons are in neither list.
    std::vector<Handle<Enemy>> livingEnemyList;
    std::vector<Handle<BossEnemy>> spawnBossEnemy;  // those not yet dead, in order of arrival

    int totalStageInsEnemyCount = 0;
    int livingEnemyCount = 0;
    int totalDieEnemyCount = 0;
    int curWaveInsCount = 0;
    int curStageInsCount = 0;
    int curWaveNum = 0;

    // Also sends away the practice monsters that are left.
    void StartSpawnEnemy();
    // Skips the waves before the next boss.
    void TestBossEnemySpawn();

    NormalEnemy& SpawnNormalEnemy(int monIndex, int level);
    // A practice monster, `zPos` from a lane's spawn point. It stands still and no wave counts it.
    NormalEnemy& SpawnChoiceEnemy(int monIndex, int level, int spawnerIndex, float zPos);
    // `zPos` nearer to the board than the others appear.
    NormalEnemy& SpawnBossSummonEnemy(int monIndex, int level, int zPos);
    NormalEnemy& SpawnBossMissionEnemy(int monIndex, int level, std::vector<Handle<Object>>& summonList);
    // Null, and an error in the log, for a monster that cannot be a boss.
    BossEnemy* SpawnNewBossEnemy(int monIndex, int level, BossSpawnData::BossDifficulty diffLevel, bool isFinalBoss);

    void ResultNormalEnemyDie();
    void CheckGameResultNormalEnemyDie();
    void CheckGameClear();
    void ResultMiddleBossDie();
    void ReturnPoolNormalEnemy(int monIndex, NormalEnemy& normalEnemy);

    static int GetEnemyGrade(int level);

private:
    void CheckSpawnType();
    Routine SpawnCoro();
    void OpenNextWave();
    void BasicSpawnEnemy();
    void RandomSpawnEnemy();
    int ChoiceClassNum() const;
    void RemovePracticeEnemies();

    // Hidden, and at a spawn point of its class.
    NormalEnemy& TakeEnemy(int monIndex, int level);

    void CheckMiddleBossSpawn();
    void CheckBossSpawn();
    void SpawnNextMiddleBoss();
    void SpawnNextFinalBoss();
    Routine BossWarningCoro();

    std::map<int, std::deque<NormalEnemy*>> normalEnemyPool;
    std::map<int, std::vector<int>> rndSpawnMonDic;  // monster indexes by class
    int waveStopPoint = 0;
    float delayTime = 0;
};

}  // namespace gridhold
