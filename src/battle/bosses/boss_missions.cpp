// The boss's side of a mission: when one begins, and what follows from its outcome.
#include "battle/bosses/boss_enemy.h"
#include "battle/bosses/boss_match_ui.h"
#include "battle/bosses/boss_mission_manager.h"
#include "battle/bosses/boss_mission_panel.h"
#include "battle/units/monster.h"
#include "battle/units/monster_animation.h"
#include "battle/units/monster_attack_handler.h"
#include "engine/animation/animator.h"
#include "foundation/store/data_manager.h"
#include "puzzle/display/puzzle_ui_manager.h"

namespace gridhold {
namespace {

constexpr float kWatchInterval = 0.1f;
// The banner counts from 0 where the mission type has None first, so Match is 0, Summon 1 and
// Shield 2.
constexpr int kMatchNarration = static_cast<int>(BossMissionType::Match) - 1;

}  // namespace

// Missions come strictly in list order, one at a time: just the current entry is tested, and the
// number moves on in EndBossMission. With 300 of 1000 hit points the rate is 30, so an entry whose
// startHp is 30 or more begins.
void BossEnemy::CheckMissionPattern() {
    if (curMissionPatternNum >= std::ssize(baseBossMissionPatternData)) return;
    if (bossState == BossState::Mission || IsDie()) return;
    const float hpRate = enemyAtkHandler->MonsterHp() / mon->monStatData.hp * 100;
    Log::Debug("hpRate{}", hpRate);
    const BaseBossMissionPatternData& entry = baseBossMissionPatternData[curMissionPatternNum];
    if (hpRate <= entry.startHp) StartRoutine(SetMissionCoro(entry));
}

Routine BossEnemy::SetMissionCoro(BaseBossMissionPatternData entry) {
    // Set before the wait, so that further damage during the turn under way cannot start the same
    // entry again.
    bossState = BossState::Mission;
    while (isPattern) co_await NextFrame();
    // Stopped only once the turn is over, so that no attack is cut short.
    co_bossPattern.Stop();

    const auto kind = static_cast<BossMissionType>(entry.type);
    const bool hasBegun = (kind == BossMissionType::Match && StartMatchMissionPattern(entry.id)) ||
                          (kind == BossMissionType::Summon && StartSummonMissionPattern(entry.id));
    if (hasBegun) {
        co_await CheckMissionCoro();
    } else {
        Log::Error("Boss {} has no mission {} of type {} at its difficulty", monIndex, entry.id, entry.type);
    }
    // Runs even when nothing has begun: otherwise the boss would stay in Mission with its turns
    // stopped.
    EndBossMission();
}

bool BossEnemy::StartMatchMissionPattern(const std::string& id) {
    const auto* row = DataManager::Instance()->dataTable.GetBaseBossMatchData(id, static_cast<int>(bossDiffLevel));
    if (row) bossMissionMgr->SetMatchUI(BossMatchPatternData::ConvertMatchPattern(*row));
    return row != nullptr;
}

bool BossEnemy::StartSummonMissionPattern(const std::string& id) {
    const auto* row = DataManager::Instance()->dataTable.GetBaseBossSummonData(id, static_cast<int>(bossDiffLevel));
    if (row) bossMissionMgr->SetSummonMission(level, BossSummonPatternData::ConvertSummonPattern(*row, gradeNum));
    return row != nullptr;
}

Routine BossEnemy::CheckMissionCoro() {
    // The manager must have begun by now, as the type and the drawn demands are read from it.
    BeginMissionState(static_cast<int>(bossMissionMgr->bossMissionType) - 1);
    mon->anim->SetBool(Anim::kIsCasting, true);
    co_await AwaitMissionOutcome();
    // The outcome has to be read before EndBossMission resets the manager to Ready. A cleared
    // mission has no further consequence here.
    if (bossMissionMgr->bossMissionState == BossMissionState::Fail) FailBossMissionPattern();
}

void BossEnemy::EndBossMission() {
    Log::Debug("미션 종료");
    EndMissionState();
    mon->anim->SetBool(Anim::kIsCasting, false);
    ++curMissionPatternNum;
    // The old loop was stopped for the mission, so a new one starts.
    co_bossPattern = StartRoutine(BossPatternCoro());
}

void BossEnemy::BeginMissionState(int narration) {
    bossState = BossState::Mission;
    ShowBossBar(false);
    PuzzleUIManager& display = *PuzzleUIManager::Instance();
    // Lines are demanded by pictures alone, so the banner puts them into words.
    if (narration == kMatchNarration && bossMissionMgr->uiCanvas) {
        const BossMatchUI& lines = *bossMissionMgr->uiCanvas->matchUI;
        // The phrase holds copies, so it still names all the demands after some have been struck
        // off.
        return display.ShowPuzzleNarPhrase(
            [demands = lines.matchMissionType, isOrder = lines.isOrder] { return LinesDemandText(demands, isOrder); });
    }
    display.ShowPuzzleNarPanel(narration);
}

Routine BossEnemy::AwaitMissionOutcome() {
    while (bossMissionMgr->bossMissionState == BossMissionState::Start) co_await WaitForSeconds(kWatchInterval);
}

void BossEnemy::EndMissionState() {
    bossMissionMgr->ResetMission();
    bossState = BossState::Idle;
    ShowBossBar(true);
}

void BossEnemy::AttackMatchMission(int dirType) {
    if (bossMissionMgr->bossMissionState != BossMissionState::Start) return;
    bossMissionMgr->matchEvent.Emit(dirType);
    // Read again after the event, since this very line may have cleared the mission.
    if (bossMissionMgr->bossMissionState == BossMissionState::Clear) mon->anim->SetTrigger(Anim::kTakeDamage);
}

}  // namespace gridhold
