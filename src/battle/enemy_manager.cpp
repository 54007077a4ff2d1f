/*
 * Runs a stage's enemies from the first wave to the clear. SpawnCoro feeds in normal enemies and
 * ends at a middle boss's wave; ResultMiddleBossDie then resumes the waves or turns to the next
 * boss. Deaths of normal enemies are counted against the stage's total, and once that is reached
 * CheckGameClear brings on the final boss or clears the stage. The boss plans in curEnemySpawnData
 * are used up from the front, and their two flags tell whether any are left.
 */
#include "battle/enemy_manager.h"

#include "battle/bosses/boss_enemy.h"
#include "battle/bosses/boss_templates.h"
#include "battle/player_manager.h"
#include "battle/units/monster.h"
#include "battle/units/normal_enemy.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data/content.h"
#include "foundation/services/utils.h"
#include "foundation/store/data_manager.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

using PuzzleState = PuzzleManager::PuzzleState;

constexpr float kFirstSpawnDelay = 1;
constexpr float kBossWarningSeconds = 2;
constexpr int kClassRolls = 1000;

PuzzleManager& Stage() { return *PuzzleManager::Instance(); }
int TotalWave() { return Stage().curStageData->totalWave; }

void FaceTheBoard(Object& enemy) { enemy.SetLocalRotation(Euler(0, 180, 0)); }

void PlaceAt(NormalEnemy& enemy, Object& spawner, float z = 0) {
    enemy.Owner().SetParent(spawner, Object::Keep::Local);
    FaceTheBoard(enemy.Owner().SetLocalPosition({0, 0, z}));
}

// The list must not be empty. The element is copied out before the erase, which would overwrite or
// destroy it.
template <class T>
T TakeFirst(std::vector<T>& list) {
    const T first = list.front();
    list.erase(list.begin());
    return first;
}

}  // namespace

int EnemyManager::GetEnemyGrade(int level) { return Utils::GetGradeNumber(level); }

// ---- Waves

void EnemyManager::StartSpawnEnemy() {
    RemovePracticeEnemies();
    totalDieEnemyCount = 0;
    totalStageInsEnemyCount = TotalWave() * CONSTANTS::oneWaveInsEnemyCount;
    if (Stage().curStageData->isRndMonSpawn) {
        const DataTable& table = DataManager::Instance()->dataTable;
        // The top class is included, so that each class up to rndSpawnMaxClass has its list of
        // monsters.
        for (int classNum = 0; classNum <= curEnemySpawnData.rndSpawnMaxClass; ++classNum) {
            rndSpawnMonDic[classNum] = table.GetMonsterID(curEnemySpawnData.rndSpawnAtt, classNum);
        }
    }
    CheckSpawnType();
}

// Also resumes after a middle boss: the wave and spawn counts are members, so a new routine goes
// on where the last one ended.
void EnemyManager::CheckSpawnType() {
    delayTime = Stage().curStageData->spawnDelay;
    StartRoutine("Spawn", SpawnCoro());
}

Routine EnemyManager::SpawnCoro() {
    OpenNextWave();
    // After the last middle boss the old stop point stays, but curWaveNum has passed it by then
    // and does not meet it again.
    if (curEnemySpawnData.isMiddleBossStage) waveStopPoint = curEnemySpawnData.middleBossSpawnWave.front();
    co_await WaitForSeconds(kFirstSpawnDelay);

    while (curStageInsCount < totalStageInsEnemyCount) {
        // A full field must empty down to reInsEnemyCount before more come. Were the limits 30 and
        // 20, spawning would stop at 30 and go on at 20, not at 29.
        if (livingEnemyCount >= maxlivingEnemyCount) {
            while (livingEnemyCount > reInsEnemyCount) co_await NextFrame();
        }
        Stage().curStageData->isRndMonSpawn ? RandomSpawnEnemy() : BasicSpawnEnemy();
        ++curStageInsCount;
        if (++curWaveInsCount == CONSTANTS::oneWaveInsEnemyCount) {
            curWaveInsCount = 0;
            if (curWaveNum == waveStopPoint) {
                CheckMiddleBossSpawn();
                // The routine ends before the next wave is opened; that is left to the routine
                // started after the boss.
                co_return;
            }
            OpenNextWave();
        }
        co_await WaitForSeconds(delayTime);
    }
}

void EnemyManager::OpenNextWave() {
    // The last enemy of the last wave also leads here. No wave is opened then, and the loop ends
    // by its count.
    if (curWaveNum >= TotalWave()) return;
    ++curWaveNum;
    Stage().LoadWaveInfo();
}

// Entries are picked with equal chance, whatever their counts: with 3 of one and 1 of another, the
// first pick is even. As each entry leaves when it is used up, the mix still comes out as planned.
// The plan must not be empty.
void EnemyManager::BasicSpawnEnemy() {
    std::vector<EnemySpawnData>& plan = curEnemySpawnData.enemySpawnData;
    EnemySpawnData& entry = Random::Play().Pick(plan);
    SpawnNormalEnemy(entry.enemyID, entry.level);
    --entry.spawnCount;
    // Last, because `entry` refers into the vector and an erase may move or remove what it refers
    // to.
    std::erase_if(plan, [](const EnemySpawnData& each) { return each.spawnCount <= 0; });
}

void EnemyManager::RandomSpawnEnemy() {
    SpawnNormalEnemy(Random::Play().Pick(rndSpawnMonDic[ChoiceClassNum()]), curEnemySpawnData.spawnMonLevel);
}

int EnemyManager::ChoiceClassNum() const {
    if (curEnemySpawnData.rndSpawnMaxClass == 0) return 0;
    return ClassOfRoll(curEnemySpawnData.rndSpawnRate, Random::Range(1, kClassRolls + 1));
}

// ---- Single enemies

NormalEnemy& EnemyManager::TakeEnemy(int monIndex, int level) {
    // Idle enemies are kept by monster id, so one is reused only for the same monster.
    NormalEnemy* enemy = ObjectPoolManager::GetPooledObject(normalEnemyPool[monIndex]);
    if (!enemy) enemy = Owner().AddChild("Enemy", BuildNormalEnemy).Get<NormalEnemy>();
    // Must come before the row is read, as it sets up the enemy for this monster and level.
    enemy->SetEnemy(level, monIndex, Content().monsterConfig.GetMonsterObject(monIndex));
    const MonsterStatusData& row = enemy->mon->monStatData;
    enemy->Owner().name = row.engName;
    PlaceAt(*enemy, *Random::Play().Pick(row.classNum == MonsterClass::Normal ? enemySpawners : namedSpawners));
    return *enemy;
}

void EnemyManager::ReturnPoolNormalEnemy(int monIndex, NormalEnemy& normalEnemy) {
    // Summoned enemies were never listed, and for them this removes nothing.
    std::erase(livingEnemyList, Handle<Enemy>(normalEnemy));
    normalEnemy.Owner().SetParent(Owner());
    normalEnemyPool[monIndex].push_back(&normalEnemy);
}

NormalEnemy& EnemyManager::SpawnNormalEnemy(int monIndex, int level) {
    NormalEnemy& enemy = TakeEnemy(monIndex, level);
    livingEnemyList.emplace_back(enemy);
    // Of the spawning methods here only this one raises the count that holds SpawnCoro back.
    // Practice and summoned enemies take no place from the waves.
    ++livingEnemyCount;
    enemy.Enter(EnemyType::Normal);
    enemy.LineMoveEnemy();
    return enemy;
}

NormalEnemy& EnemyManager::SpawnChoiceEnemy(int monIndex, int level, int spawnerIndex, float zPos) {
    NormalEnemy& enemy = TakeEnemy(monIndex, level);
    // Replaces the random spawner that TakeEnemy chose. No LineMoveEnemy follows, unlike in the
    // other spawning methods.
    PlaceAt(enemy, *enemySpawners[spawnerIndex], zPos);
    enemy.isPractice = true;
    livingEnemyList.emplace_back(enemy);
    enemy.Enter(EnemyType::Normal);
    return enemy;
}

NormalEnemy& EnemyManager::SpawnBossSummonEnemy(int monIndex, int level, int zPos) {
    NormalEnemy& enemy = TakeEnemy(monIndex, level);
    // Keeps the spawner that TakeEnemy chose and moves along its z axis: a zPos of 3 gives a local
    // z of -3.
    enemy.Owner().SetLocalPosition({0, 0, -zPos});
    enemy.Enter(EnemyType::Summon);
    enemy.LineMoveEnemy();
    return enemy;
}

NormalEnemy& EnemyManager::SpawnBossMissionEnemy(int monIndex, int level, std::vector<Handle<Object>>& summonList) {
    NormalEnemy& enemy = TakeEnemy(monIndex, level);
    // The handle goes to the caller's list and not into livingEnemyList, so it is the caller who
    // keeps track of these.
    summonList.emplace_back(enemy.Owner());
    enemy.Enter(EnemyType::Msummon);
    enemy.LineMoveEnemy();
    return enemy;
}

// Those that are dying finish by themselves.
void EnemyManager::RemovePracticeEnemies() {
    // Runs over a copy, since an enemy's return to the pool erases it from livingEnemyList. Bosses
    // in the list fail the cast and are passed over.
    for (const Handle<Enemy>& each : std::vector(livingEnemyList)) {
        auto* enemy = dynamic_cast<NormalEnemy*>(each.Get());
        if (enemy && enemy->isPractice && !enemy->IsDie()) enemy->ResetEnemy();
    }
}

// ---- Bosses

BossEnemy* EnemyManager::SpawnNewBossEnemy(int monIndex, int level, BossSpawnData::BossDifficulty diffLevel,
                                           bool isFinalBoss) {
    const Template build = BossTemplate(monIndex);
    if (!build) {
        Log::Error("Monster {} cannot be a boss", monIndex);
        return nullptr;
    }
    Object& object = bossSpawner->AddChild(fmt::format("Boss_{}", monIndex), build);
    FaceTheBoard(object);
    BossEnemy& boss = *object.Get<BossEnemy>();
    // Set before SetEnemy and StartMoveBoss, so that the difficulty is known to whatever they set
    // up.
    boss.bossDiffLevel = diffLevel;
    boss.SetEnemy(level, monIndex, {});
    boss.type = isFinalBoss ? EnemyType::Boss : EnemyType::MiddleBoss;
    if (isFinalBoss) StartRoutine("BossWarning", BossWarningCoro());
    // While a boss is listed here, CheckGameClear does not clear the stage.
    spawnBossEnemy.emplace_back(boss);
    livingEnemyList.emplace_back(boss);
    boss.StartMoveBoss();
    PlayerManager::Instance()->SetFriendInBossStage();
    return &boss;
}

Routine EnemyManager::BossWarningCoro() {
    // A stage that is Unable stays so. After the warning, play starts only from Ready, so a state
    // set in the meantime is not overwritten.
    if (Stage().PlayState() != PuzzleState::Unable) Stage().SetGameState(PuzzleState::Ready);
    bossWarningPanel->SetActive(true);
    co_await WaitForSeconds(kBossWarningSeconds);
    bossWarningPanel->SetActive(false);
    if (Stage().PlayState() == PuzzleState::Ready) Stage().SetGameState(PuzzleState::Start);
}

void EnemyManager::SpawnNextMiddleBoss() {
    InGameEnemySpawnData& plan = curEnemySpawnData;
    // The wave and boss lists run in step, so both lose their front entry together. Taking over
    // the wave matters in a test, which can come here without having played up to it.
    curWaveNum = TakeFirst(plan.middleBossSpawnWave);
    const BossSpawnData boss = TakeFirst(plan.middleBossSpawnData);
    plan.isMiddleBossStage = !plan.middleBossSpawnData.empty();
    SpawnNewBossEnemy(boss.enemyID, boss.level, boss.bossDiff, false);
}

void EnemyManager::SpawnNextFinalBoss() {
    InGameEnemySpawnData& plan = curEnemySpawnData;
    const BossSpawnData boss = TakeFirst(plan.finalBossSpawnData);
    plan.isBossStage = !plan.finalBossSpawnData.empty();
    SpawnNewBossEnemy(boss.enemyID, boss.level, boss.bossDiff, true);
}

void EnemyManager::CheckMiddleBossSpawn() {
    Log::Debug("중간보스 스폰 체크");
    const InGameEnemySpawnData& plan = curEnemySpawnData;
    // The flag is tested first, as front() needs a list that is not empty.
    if (plan.isMiddleBossStage && curWaveNum == plan.middleBossSpawnWave.front()) SpawnNextMiddleBoss();
}

void EnemyManager::CheckBossSpawn() {
    Log::Debug("체크 보스스폰");
    // The final boss waits until no middle boss is left in the plan.
    if (!curEnemySpawnData.isMiddleBossStage && curEnemySpawnData.isBossStage) SpawnNextFinalBoss();
}

void EnemyManager::TestBossEnemySpawn() {
    if (curEnemySpawnData.isMiddleBossStage && Stage().isTestMiddleBoss) {
        SpawnNextMiddleBoss();
    } else if (curEnemySpawnData.isBossStage) {
        // A test jumps to the last wave, so that what follows does not take up the normal waves
        // again.
        curWaveNum = TotalWave();
        SpawnNextFinalBoss();
    }
}

// ---- Results

void EnemyManager::ResultNormalEnemyDie() {
    --livingEnemyCount;
    PuzzleUIManager::Instance()->UpdateDieMonsterTMP(++totalDieEnemyCount);
}

void EnemyManager::CheckGameResultNormalEnemyDie() {
    // Without the first test, 0 deaths out of 0 enemies would count as a finished stage.
    const bool allAreGone = totalStageInsEnemyCount > 0 && totalDieEnemyCount >= totalStageInsEnemyCount;
    if (allAreGone && spawnBossEnemy.empty()) CheckGameClear();
}

void EnemyManager::CheckGameClear() {
    // An open boss plan or a listed boss rules out the clear. CheckBossSpawn may then do nothing,
    // for instance while a middle boss is still to come.
    if (curEnemySpawnData.isBossStage || !spawnBossEnemy.empty()) return CheckBossSpawn();
    Log::Debug("게임 클리어");
    Stage().GameClear();
}

void EnemyManager::ResultMiddleBossDie() {
    if (Stage().gameMode == PuzzleManager::PuzzleMode::Test && Stage().isTestBoss) {
        TestBossEnemySpawn();
    } else if (curWaveNum < TotalWave()) {
        CheckSpawnType();
    } else {
        // At most one of these two spawns a boss: the final one needs the middle bosses' flag
        // cleared, and a further middle boss on this wave needs it set.
        CheckBossSpawn();
        CheckMiddleBossSpawn();
    }
    PlayerManager::Instance()->ReturnFriendBossStage();
}

}  // namespace gridhold
