// Runs one mission of a boss at a time, and shows it: lines to break before the time is up, summons to kill, or a
// shield to wear down. It only decides; the boss watches the state and draws the consequences.
#pragma once

#include <vector>

#include "battle/bosses/boss_patterns.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace gridhold {

class BossMissionPanel;
class ParticleEffect;

class BossMissionManager : public Component {
public:
    enum class BossMissionType { None, Match, Summon, Shield };
    enum class BossMissionState { Ready, Start, Fail, Clear };

    BossMissionType bossMissionType = BossMissionType::None;
    BossMissionState bossMissionState = BossMissionState::Ready;
    Handle<BossMissionPanel> uiCanvas;  // made for the first mission
    ParticleEffect* ward = nullptr;     // shows that lines do not hurt the boss now
    std::vector<Handle<Object>> summonEnemyList;
    int maxSummonCount = 0;  // still to be killed, those yet to come included
    int shieldLeft = 0;
    // A step of the mission: a line's direction (0 a row, 1 a column) for a match, its damage for a shield.
    Signal<int> matchEvent;

    void SetMatchUI(const BossMatchPatternData& data);
    // It has no timer and cannot fail.
    void SetSummonMission(int bossLevel, const BossSummonPatternData& data);
    void SetShieldMode(int shieldValue, float limitTime);
    // Ignores an enemy that is not this mission's.
    void DieSummonEnemy(const Object& enemy);
    // Ends whatever runs, undecided, and is Ready for the next.
    void ResetMission();

private:
    void OnAttach() override;
    void OnDestroy() override;
    void Begin(BossMissionType type);
    void Decide(BossMissionState outcome);
    void EndMission();
    void MatchAttackEvent(int eventValue);
    Routine MissionTimerCoro(float limitTime);
    Routine SummonCoro(int level, BossSummonPatternData data);
};

using BossMissionType = BossMissionManager::BossMissionType;
using BossMissionState = BossMissionManager::BossMissionState;

}  // namespace gridhold
