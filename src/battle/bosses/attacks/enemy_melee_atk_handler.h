// The behaviour of a boss that hunts on the board: it roams until it finds a block, runs at it, and bites until the
// block is gone. Every so many hunts open with a power pattern, and every so many seconds a timed pattern falls due.
#pragma once

#include <string>
#include <vector>

#include "battle/units/monster_attack_handler.h"
#include "foundation/data/boss_rows.h"

namespace gridhold {

class Block;
class EnemyMeleeAttack;

class EnemyMeleeAtkHandler : public EnemyAttackHandler {
public:
    enum class DectectionState { None, Detect, Chase, Attack };
    using PatternCallBack = Action;

    DectectionState detectionState = DectectionState::None;
    EnemyMeleeAttack* meleeAttack = nullptr;
    Object* detectColCenter = nullptr;
    std::vector<float> powerPatternEndDelay;  // one for each power pattern
    Signal<const Block&> blockFound;

    void ReadyMeleeAttack(const std::string& patternID, PatternCallBack timePatternEvent,
                          std::vector<PatternCallBack> powerPatternEvent);
    Routine StartEnemyMeleeAICoro();

private:
    void StartEnemyMeleeAI();
    Routine PatternClockCoro();

    void StartDectection();
    Routine DetectionCoro();
    Routine RoamCoro();
    Routine HeadFor(Vec3 point);
    Routine DetectBlockCoro();
    void DetectBlock();
    Block* FindCloseBlock(const std::vector<Collider*>& colls) const;

    Routine ChaseCoro();
    Routine EngageCoro();
    bool UpdateTarget() const;
    void MeleeAttack();
    Routine BiteCoro();

    Routine RigidMoveCoro(float speed);
    void StopMove();
    Vec3 OffsetTo(Vec3 point) const;

    MeleeAttackPatternData mAtkData;
    Handle<Block> detectBlock;
    int atkCount = 0;        // chases that reached their block
    bool isPattern = false;  // a timed pattern is due
    Vec3 direction{0};
    RoutineHandle moveCoro;
    PatternCallBack bossTimePatternEvent;
    std::vector<PatternCallBack> powerPatternList;
    std::vector<int> powerPatternInterval;
};

// The last power pattern whose interval divides the count, or -1.
int CheckPowerPattern(const std::vector<int>& intervals, int atkCount);

}  // namespace gridhold
