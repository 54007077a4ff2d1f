// The base of the nine bosses. It walks in, and then takes turns until it dies: some normal ones, then a power turn,
// each an attack picked at random from those that the subclass offers, never the same twice running. At given shares
// of its hit points it stops to set the player a mission.
//
// Death stops every routine started on the boss and every tween of its object, so an attack that must undo something
// does it in a destructor. All that the boss has fired or dropped is destroyed with it.
//
// The body is in three files: boss_enemy.cpp (life and turns), boss_attacks.cpp and boss_missions.cpp.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/bosses/boss_patterns.h"
#include "battle/spawn_plan.h"
#include "battle/units/enemy.h"
#include "engine/core/signal.h"
#include "foundation/services/object_pool_manager.h"

namespace gridhold {

class BoardCell;
class BossMissionManager;
class MonsterProjectile;
class ParticleEffect;
class Telegraph;

class BossEnemy : public Enemy {
public:
    enum class BossClass { Rare, Epic, Legendary };
    enum class BossState { Idle, Mission };
    using BossDifficultyLevel = BossSpawnData::BossDifficulty;
    using AttackEvent = Action;

    BossClass bossType = BossClass::Legendary;
    BossDifficultyLevel bossDiffLevel = BossDifficultyLevel::Easy;
    BossState bossState = BossState::Idle;  // lines hurt only an idle boss
    bool isPattern = false;                 // the entrance or a turn is under way, and a mission must wait
    BossMissionManager* bossMissionMgr = nullptr;
    ParticleEffect* runeRing = nullptr;
    Object* attackPos = nullptr;  // where untargeted volleys leave from
    Telegraph* telegraph = nullptr;
    std::vector<int> bossEffectIDList;  // its own effects in the monster configuration

    BaseBossPatternData baseBossPatternData;
    std::vector<BaseBossPowerPatternData> baseBossPowerPatternData;
    std::vector<BaseBossMissionPatternData> baseBossMissionPatternData;
    int curMissionPatternNum = 0;

    void SetEnemy(int newLevel, int index, const std::string& monObj) override;
    // Shows the boss bar. An override goes on to make the entrance.
    virtual void StartMoveBoss();

    void OnDamaged(float damage, int attackerAtt, bool isCri) override;
    void Die() override;
    // A broken row (0) or column (1) reaches the boss during a match mission.
    void AttackMatchMission(int dirType);

    void ReturnBossEffect(const std::string& id, Object& pooledObj);

protected:
    // ---- What a boss supplies

    // An override calls this first, and then converts its own rows and makes their samples.
    virtual void LoadPatternData();
    virtual void SetBossNormalPattern() {}
    virtual void SetBossPowerPattern() {}
    virtual void FailBossMissionPattern() {}
    virtual Routine StartBossNormalPattern();
    // Shows, as the pause before a power turn runs out, that one is coming.
    virtual void WindUpPowerTurn() {}

    // ---- What its script is written with

    static constexpr float kWalkInDistance = 12;
    static constexpr float kWalkInTime = 2;
    static constexpr float kBoardYaw = 180;

    int OwnAttribute() const;
    // With a fresh critical roll.
    float AttackDamage() const;
    bool IsAboveEasy() const { return bossDiffLevel > BossDifficultyLevel::Easy; }
    // Or `yaw` degrees to one side of it.
    void FaceBoard(float yaw = 0) { Owner().SetRotation(Euler(0, kBoardYaw + yaw, 0)); }
    void PlaySkill(int number);
    void EndSkill();
    // Null when the row has no such entry, or the entry is above this boss's difficulty.
    const BaseBossPowerPatternData* PowerEntry(int entry) const;
    std::optional<BossSummonPatternData> LoadPowerSummon(int entry) const;

    // ---- Turns

    // Walks `moveValue` along z, and then starts `coro`.
    void MoveBossEnemy(float moveValue, float moveTime, Routine coro);
    // For an entrance of another kind; a mission waits for its end.
    void MakeEntrance(Routine entrance, Routine coro);
    Routine BossPatternCoro();
    void AddNormalPatternList(Routine attack) { normalPatternList.push_back(std::move(attack)); }
    void AddPowerPatternList(Routine attack) { powerPatternList.push_back(std::move(attack)); }
    // Fires an animation trigger, and attacks once the wind-up is over.
    Routine AttackDelayCoro(std::string_view animName, float delayTime, AttackEvent attackEvent);

    int preNormalPattern = -1;
    int prePowerPattern = -1;

    // ---- Pools

    // A row converted for this boss, with its sample made. Nothing when the table lacks it.
    std::optional<ProjectilePattern> LoadProjectilePattern(const std::string& id);
    void CreateBossProjectileSample(const ProjectilePattern& pattern);
    void CreateBossObstacleSample(const BossObstaclePattern& pattern);
    // A hidden object of that pattern id, or effect id as text. `setUp` runs only for one that is newly made.
    Object& TakePooled(const std::string& id, const std::function<void(Object&)>& setUp);
    // Shown at `iPos`, facing as the boss does.
    MonsterProjectile& GetBossProjectileObject(const Object& iPos, const ProjectilePattern& pattern);
    // The parent of what is pooled: it stays at the origin however the boss moves, and goes when the boss does.
    Object& PoolParent() const { return *poolParent_; }

    // ---- Attacks

    void BossNonTargetProjectilePattern(const ProjectilePattern& pattern);
    void NonTargetProjectileAttack(const Object& iPos, const ProjectilePattern& pattern);
    void BossTargetProjectilePattern(const ProjectilePattern& pattern);
    void BossTargetingAttackTemplate(const ProjectilePattern& pattern);
    void ProjectileAttackToUser(const ProjectilePattern& pattern);
    Routine UnderlingMonsterSummonPattern(BossSummonPatternData summonData);
    // Distinct cells.
    static std::vector<BoardCell*> MakeRandomBoardCell(int needCnt);

    void BossMoveHorizontal(float moveValue, float moveTime);
    // To a random column. Gives the time that the caller should wait.
    float MoveRadomHorizontalPosition(float speedValue);

    // ---- Missions

    // For a mission that a turn sets by itself, such as the shield: the state, the bar and the banner.
    void BeginMissionState(int narration);
    // Ends once the mission is cleared or failed.
    Routine AwaitMissionOutcome();
    void EndMissionState();

private:
    using Sample = std::function<Object&()>;

    void AdjustBossHp(int bossLevel);
    void CreateBossEffectSample();
    void EndEnemyDiaAnimation() override;
    static void ShowBossBar(bool shown);

    Routine EntranceCoro(Routine entrance, Routine coro);
    Routine WalkInCoro(float moveValue, float moveTime);
    Routine WindUpCoro(float pause);
    Routine StartBossPowerPattern();
    Routine PlayOneOf(std::vector<Routine>* attacks, int* previous);

    void CheckMissionPattern();
    Routine SetMissionCoro(BaseBossMissionPatternData entry);
    bool StartMatchMissionPattern(const std::string& id);
    bool StartSummonMissionPattern(const std::string& id);
    Routine CheckMissionCoro();
    void EndBossMission();

    RoutineHandle co_bossPattern;
    std::vector<Routine> normalPatternList;
    std::vector<Routine> powerPatternList;
    std::map<std::string, Sample> bossPoolSampleDic;
    std::map<std::string, PoolQueue> bossPoolDic;
    Object* poolParent_ = nullptr;
};

// A position in a list of `count` attacks: any but `previous`, unless there is only one.
int PickAttack(int count, int previous);

}  // namespace gridhold
