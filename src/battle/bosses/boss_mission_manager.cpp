/*
 * Holds one mission at a time as a type and a state. Each way of starting goes through Begin,
 * which makes the panel on first use. Line events, the deaths of summons or the timer then lead to
 * Decide, which records the outcome and clears up. The outcome stays readable until ResetMission
 * puts the state back to Ready.
 */
#include "battle/bosses/boss_mission_manager.h"

#include "battle/bosses/boss_match_ui.h"
#include "battle/bosses/boss_mission_panel.h"
#include "battle/enemy_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_effect.h"
#include "puzzle/display/puzzle_ui_manager.h"

namespace gridhold {

void BossMissionManager::OnAttach() { matchEvent.Connect(*this, Bind(*this, &BossMissionManager::MatchAttackEvent)); }

void BossMissionManager::OnDestroy() {
    // The panel hangs under the puzzle display's parent, not under this object, so it is destroyed
    // by hand.
    if (uiCanvas) uiCanvas->Owner().Destroy();
}

// ---- The three kinds

void BossMissionManager::SetMatchUI(const BossMatchPatternData& data) {
    Begin(BossMissionType::Match);
    uiCanvas->ShowMatch(data.matchType, data.isOrder);
    StartRoutine(MissionTimerCoro(data.limitTime));
}

void BossMissionManager::SetSummonMission(int bossLevel, const BossSummonPatternData& data) {
    Log::Debug("소환미션");
    Begin(BossMissionType::Summon);
    // The whole mission is counted before the first spawn: with three summons, killing the first
    // one early leaves 2, not 0, and the mission goes on.
    maxSummonCount = data.maxCount;
    uiCanvas->ShowSummons(maxSummonCount);
    StartRoutine(SummonCoro(data.LevelBelow(bossLevel), data));
}

Routine BossMissionManager::SummonCoro(int level, BossSummonPatternData data) {
    for (int i = 0; i < data.maxCount; ++i) {
        EnemyManager::Instance()->SpawnBossMissionEnemy(Random::Play().Pick(data.sMonID), level, summonEnemyList);
        co_await WaitForSeconds(data.summonTime);
    }
}

void BossMissionManager::SetShieldMode(int shieldValue, float limitTime) {
    Begin(BossMissionType::Shield);
    shieldLeft = shieldValue;
    uiCanvas->ShowShield(shieldValue);
    StartRoutine(MissionTimerCoro(limitTime));
}

// ---- Steps

void BossMissionManager::DieSummonEnemy(const Object& enemy) {
    // A death reported twice counts once, as the first report has taken the enemy off the list.
    if (std::erase(summonEnemyList, &enemy) == 0) return;
    uiCanvas->SetSummonsLeft(--maxSummonCount);
    if (maxSummonCount == 0) Decide(BossMissionState::Clear);
}

void BossMissionManager::MatchAttackEvent(int eventValue) {
    if (bossMissionType == BossMissionType::Shield) {
        shieldLeft = std::max(shieldLeft - eventValue, 0);
        uiCanvas->SetShieldLeft(shieldLeft);
        if (shieldLeft == 0) Decide(BossMissionState::Clear);
    } else if (bossMissionType == BossMissionType::Match) {
        if (uiCanvas->matchUI->CheckMatchMission(eventValue) == 0) Decide(BossMissionState::Clear);
    }
}

Routine BossMissionManager::MissionTimerCoro(float limitTime) {
    for (float left = limitTime; left > 0; left -= Time::Delta()) {
        uiCanvas->SetTimeLeft(left, limitTime);
        co_await NextFrame();
    }
    Decide(BossMissionState::Fail);
}

// ---- Beginning and end

void BossMissionManager::Begin(BossMissionType type) {
    if (!uiCanvas) uiCanvas = BuildMissionPanel(*PuzzleUIManager::Instance()->missionParent);
    bossMissionType = type;
    bossMissionState = BossMissionState::Start;
    ward->effect = type == BossMissionType::Shield ? "boss_shield" : "boss_ward";
    ward->Play();
}

void BossMissionManager::Decide(BossMissionState outcome) {
    bossMissionState = outcome;
    // EndMission leaves the state alone, so the boss still finds the outcome. It also stops the
    // ward, so the breaking effect has to be played after it.
    EndMission();
    if (outcome != BossMissionState::Clear) return;
    ward->effect = "boss_ward_break";
    ward->Play();
}

void BossMissionManager::ResetMission() {
    // A decided mission has ended already, and before the first one there is no panel, which
    // EndMission needs.
    if (bossMissionState == BossMissionState::Start) EndMission();
    bossMissionState = BossMissionState::Ready;
}

void BossMissionManager::EndMission() {
    StopAllRoutines();
    // With no type and an empty list, late lines and deaths change nothing.
    bossMissionType = BossMissionType::None;
    summonEnemyList.clear();
    uiCanvas->Owner().SetActive(false);
    ward->Stop();
}

}  // namespace gridhold
