/*
 * Runs a boss from its arrival to its removal. SetEnemy prepares stats, patterns and pools; an
 * entrance then plays and hands over to the pattern routine, which alternates runs of normal
 * attacks with a power attack. While an entrance or an attack plays, isPattern is set, and it is
 * cleared in between. Death comes in two stages: Die stops everything that the boss was doing, and
 * EndEnemyDiaAnimation later removes its pools and the boss itself.
 */
#include "battle/bosses/boss_enemy.h"

#include "battle/bosses/attacks/telegraph.h"
#include "battle/bosses/boss_mission_manager.h"
#include "battle/effects/effect_manager.h"
#include "battle/enemy_manager.h"
#include "battle/player_manager.h"
#include "battle/units/monster.h"
#include "battle/units/monster_attack_handler.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/particles/particle_effect.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "foundation/store/data_manager.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {
namespace {

constexpr float kHpPerLevel = 0.04f;
constexpr float kOpeningWait = 1;
constexpr float kPowerWindUp = 0.6f;
constexpr float kDeathAnimationSpeed = 0.5f;

}  // namespace

int PickAttack(int count, int previous) {
    if (count == 1) return 0;
    if (previous < 0 || previous >= count) return Random::Range(0, count);
    // Draws from one value fewer and steps over the previous attack, so the others stay equally
    // likely. With 4 attacks and previous 1, the draws 0, 1 and 2 become 0, 2 and 3.
    const int drawn = Random::Range(0, count - 1);
    return drawn < previous ? drawn : drawn + 1;
}

// ---- Arrival

void BossEnemy::SetEnemy(int newLevel, int index, const std::string& monObj) {
    Enemy::SetEnemy(newLevel, index, monObj);
    mon->SetMonsterStatus(monIndex, level, gradeNum);
    mon->SetBossEnemy();
    // The health is scaled after the monster's stats are set and before the attack handler
    // receives them.
    AdjustBossHp(level);
    enemyAtkHandler->SetAttackStatus(*mon, level);
    enemyAtkHandler->SetEnemyComponet(*this);
    poolParent_ = &EffectManager::Instance()->effectParent->AddChild(Owner().name + " pools");
    telegraph = &PoolParent().AddChild("Telegraph").Add<Telegraph>();
    LoadPatternData();
    // Needs the samples that LoadPatternData registers, so it comes last.
    ObjectPoolManager::CreatePoolQueue(bossPoolDic, bossPoolSampleDic);
}

void BossEnemy::AdjustBossHp(int bossLevel) {
    MonsterStatusData& row = mon->monStatData;
    // At level 10 and class 1 the factor is 10 * 0.04 + 2 = 2.4. It multiplies the stored health
    // in place, so a second call would scale it again.
    const float factor = static_cast<float>(bossLevel) * kHpPerLevel + static_cast<float>(row.classNum + 1);
    Log::Debug("adjustValue{} mon.monStatData.hp{}", factor, row.hp);
    row.hp *= factor;
}

void BossEnemy::LoadPatternData() {
    if (const BaseBossPatternData* row = DataManager::Instance()->dataTable.GetBaseBossPatternData(monIndex)) {
        baseBossPatternData = *row;
    } else {
        Log::Error("The boss table has no row {}", monIndex);
    }
    // Power entries are listed without regard to difficulty, which PowerEntry checks at each use;
    // mission entries are chosen for the difficulty here.
    baseBossPowerPatternData = PowerEntriesOf(baseBossPatternData);
    baseBossMissionPatternData = MissionEntriesOf(baseBossPatternData, static_cast<int>(bossDiffLevel));
    CreateBossEffectSample();
}

void BossEnemy::StartMoveBoss() { PuzzleUIManager::Instance()->SetBossHpSlider(enemyAtkHandler->MonsterHp()); }

void BossEnemy::ShowBossBar(bool shown) { PuzzleUIManager::Instance()->bossHpSlider->Owner().SetActive(shown); }

void BossEnemy::MoveBossEnemy(float moveValue, float moveTime, Routine coro) {
    MakeEntrance(WalkInCoro(moveValue, moveTime), std::move(coro));
}

Routine BossEnemy::WalkInCoro(float moveValue, float moveTime) {
    mon->PlayWalkAnim(true);
    // The move is relative: the value is a distance along z from where the boss stands.
    const Tween walk = tween::MoveZ(Owner(), moveValue, moveTime).SetRelative();
    co_await tween::Finished(walk);
    mon->PlayWalkAnim(false);
}

void BossEnemy::MakeEntrance(Routine entrance, Routine coro) {
    StartRoutine(EntranceCoro(std::move(entrance), std::move(coro)));
}

Routine BossEnemy::EntranceCoro(Routine entrance, Routine coro) {
    isPattern = true;
    co_await entrance;
    isPattern = false;
    // The pattern routine starts only once the entrance has ended, and its handle is kept.
    co_bossPattern = StartRoutine(std::move(coro));
}

// ---- Turns

Routine BossEnemy::BossPatternCoro() {
    preNormalPattern = -1;
    co_await WaitForSeconds(kOpeningWait);
    for (int normalPatternCount = 1;; ++normalPatternCount) {
        co_await StartBossNormalPattern();
        // With a value of 3, three normal attacks are followed by one power attack. The count is
        // then set to 0, and the loop's increment makes it 1 for the next round.
        if (static_cast<float>(normalPatternCount) == baseBossPatternData.pAtkCntInv) {
            normalPatternCount = 0;
            co_await WindUpCoro(baseBossPatternData.nAtkTimeInv);
            co_await StartBossPowerPattern();
        }
        co_await WaitForSeconds(baseBossPatternData.nAtkTimeInv);
    }
}

Routine BossEnemy::WindUpCoro(float pause) {
    // The wind-up is taken out of the pause, not added to it. A pause of 2 seconds waits 1.4,
    // winds up and waits 0.6; one of 0.4 winds up at once.
    const float windUp = std::min(pause, kPowerWindUp);
    co_await WaitForSeconds(pause - windUp);
    WindUpPowerTurn();
    co_await WaitForSeconds(windUp);
}

Routine BossEnemy::StartBossNormalPattern() {
    SetBossNormalPattern();
    co_await PlayOneOf(&normalPatternList, &preNormalPattern);
}

Routine BossEnemy::StartBossPowerPattern() {
    SetBossPowerPattern();
    co_await PlayOneOf(&powerPatternList, &prePowerPattern);
}

// The attack is a routine of its own, so one that lets a mission in early by clearing isPattern still plays out.
Routine BossEnemy::PlayOneOf(std::vector<Routine>* attacks, int* previous) {
    // With nothing to play the turn ends here, and the previous choice is kept.
    if (attacks->empty()) co_return;
    *previous = PickAttack(static_cast<int>(attacks->size()), *previous);
    // The chosen routine is moved out before the list is cleared; the others are dropped unplayed.
    Routine chosen = std::move((*attacks)[*previous]);
    attacks->clear();

    isPattern = true;
    const RoutineHandle attack = StartRoutine(std::move(chosen));
    co_await attack;
    isPattern = false;
}

Routine BossEnemy::AttackDelayCoro(std::string_view animName, float delayTime, AttackEvent attackEvent) {
    mon->anim->SetTrigger(animName);
    co_await WaitForSeconds(delayTime);
    // The event may be empty, in which case only the animation plays.
    if (attackEvent) attackEvent();
}

// ---- Damage and death

void BossEnemy::OnDamaged(float damage, int attackerAtt, bool /*isCri*/) {
    Enemy::OnDamaged(damage, attackerAtt, false);
    // Comes after the base class has handled the damage, so that missions are checked against its
    // result.
    CheckMissionPattern();
}

void BossEnemy::Die() {
    // Routines and tweens stop first, so that no attack or walk goes on while the rest is being
    // reset.
    StopAllRoutines();
    enemyAtkHandler->StopAllRoutines();
    tween::Kill(Owner());
    bossMissionMgr->ResetMission();
    bossState = BossState::Idle;
    isPattern = false;
    ShowBossBar(false);
    runeRing->Stop();
    // The marks are children of the telegraph, so this takes down warnings of strikes that will
    // not come.
    telegraph->Owner().DestroyChildren();
    mon->anim->speed = kDeathAnimationSpeed;
    Enemy::Die();

    EnemyManager& enemies = *EnemyManager::Instance();
    std::erase(enemies.spawnBossEnemy, this);
    // A middle boss stops here; EndEnemyDiaAnimation reports its death instead.
    if (type != EnemyType::Boss) return;
    Log::Debug("보스 죽음");
    enemies.CheckGameClear();
    PlayerManager::Instance()->ReturnFriendBossStage();
}

void BossEnemy::EndEnemyDiaAnimation() {
    Enemy::EndEnemyDiaAnimation();
    // What it dropped leaves its cells with it, and a shape may fit there now.
    PoolParent().SetActive(false);
    BlockSpawnManager::Instance()->CheckFreedCells();
    EnemyManager& enemies = *EnemyManager::Instance();
    std::erase(enemies.livingEnemyList, this);
    if (type == EnemyType::MiddleBoss) enemies.ResultMiddleBossDie();
    // The pools hang under the shared effect parent and not under the boss, so destroying the boss
    // alone would leave them behind.
    PoolParent().Destroy();
    Owner().Destroy();
}

}  // namespace gridhold
