/*
 * Runs a boss's hunt as a chain of coroutines: it roams while a second routine searches, chases
 * the block that was found, and then starts the attack loop. The chain closes through
 * StartDectection, which a failed chase and the end-of-attack event both call. detectionState is
 * how the search tells the roaming to stop, and direction is how HeadFor steers the walk that
 * RigidMoveCoro keeps going. ReadyMeleeAttack has to come first, since it loads the speeds, ranges
 * and delays that the rest reads.
 */
#include "battle/bosses/attacks/enemy_melee_atk_handler.h"

#include "battle/bosses/attacks/enemy_melee_attack.h"
#include "battle/units/enemy.h"
#include "battle/units/monster.h"
#include "battle/units/monster_animation.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/physics.h"
#include "foundation/data/list_text.h"
#include "foundation/services/utils.h"
#include "foundation/store/data_manager.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_utils.h"
#include "puzzle/layers.h"

namespace gridhold {
namespace {

constexpr float kTurnTime = 0.5f;
constexpr float kSearchInterval = 0.1f;
constexpr float kFarthestBlock = 10;
constexpr float kBiteTime = 0.1f;

constexpr float kRoamingLeg = 5;  // units between two headings
constexpr float kSideBound = 4.5f;
constexpr float kNearBound = -5;
constexpr float kWayBackTime = 1;
const Vec3 centerPos{0, 0, -2.5f};  // where it heads when it has strayed

}  // namespace

// Goes from the back, so the later pattern wins a tie: with intervals {2, 3} a count of 6 gives 1,
// 4 gives 0 and 5 gives -1. Testing for 0 first also keeps the remainder from dividing by it.
int CheckPowerPattern(const std::vector<int>& intervals, int atkCount) {
    for (int i = static_cast<int>(intervals.size()) - 1; i >= 0; --i) {
        if (intervals[i] != 0 && atkCount % intervals[i] == 0) return i;
    }
    return -1;
}

void EnemyMeleeAtkHandler::ReadyMeleeAttack(const std::string& patternID, PatternCallBack timePatternEvent,
                                            std::vector<PatternCallBack> powerPatternEvent) {
    const MeleeAttackPatternData* row = DataManager::Instance()->dataTable.GetBossMeleeAttackData(patternID);
    if (!row) return Log::Error("There is no melee pattern {}", patternID);
    mAtkData = *row;
    bossTimePatternEvent = std::move(timePatternEvent);
    powerPatternList = std::move(powerPatternEvent);
    // A text that starts with -1 is not split, so a fresh handler gets nothing but zeros from the
    // resize. The resize also cuts surplus intervals, which keeps the index from CheckPowerPattern
    // inside powerPatternList.
    if (!mAtkData.pAtkCntInv.starts_with("-1")) powerPatternInterval = SplitInts(mAtkData.pAtkCntInv);
    powerPatternInterval.resize(powerPatternList.size());  // One without an interval never comes.

    atkAnimDelayTime = monster->GetAnimLength(Anim::kNormalAttack);
    atkStatus.atkDelay = atkStatus.AttackDelay();
    StartRoutine(PatternClockCoro());
}

// Stands still while a timed pattern waits to be run.
Routine EnemyMeleeAtkHandler::PatternClockCoro() {
    while (!isDie) {
        co_await WaitForSeconds(mAtkData.patternTime);
        // The next period counts from the moment DetectionCoro takes the flag: with a patternTime
        // of 10, a pattern due at 10 s but run at 14 s is followed by one due at 24 s.
        isPattern = true;
        while (isPattern) co_await NextFrame();
    }
}

Routine EnemyMeleeAtkHandler::StartEnemyMeleeAICoro() {
    StartEnemyMeleeAI();
    co_await NextFrame();
}

void EnemyMeleeAtkHandler::StartEnemyMeleeAI() {
    NormalAttackEvent = [this] { MeleeAttack(); };
    UpdateTargetEvent = [this] { return UpdateTarget(); };
    EndAttackEvent = [this] { StartDectection(); };
    StartDectection();
}

// ---- Looking for a block

void EnemyMeleeAtkHandler::StartDectection() {
    if (isDie) return;
    // The old target is forgotten first, so UpdateTarget stays false until the new search finds a
    // block.
    detectBlock = nullptr;
    detectionState = DectectionState::Detect;
    StartRoutine(DetectionCoro());
}

Routine EnemyMeleeAtkHandler::DetectionCoro() {
    // The exchange clears the flag as it reads it, even when no event is set, and that lets
    // PatternClockCoro go on. A timed pattern therefore runs at the start of a search and does not
    // break into a chase.
    if (std::exchange(isPattern, false) && bossTimePatternEvent) bossTimePatternEvent();
    monster->anim->SetBool(Anim::kIsDetect, true);
    co_await WaitForSeconds(mAtkData.detectDelay);
    monster->anim->SetBool(Anim::kIsDetect, false);

    // The search runs beside the roaming, and if it has already found a block the roaming is
    // skipped.
    StartRoutine(DetectBlockCoro());
    if (detectionState == DectectionState::Detect) co_await RoamCoro();
    if (!isDie) co_await ChaseCoro();
}

Routine EnemyMeleeAtkHandler::RoamCoro() {
    moveCoro = StartRoutine(RigidMoveCoro(mAtkData.detectSpeed));
    // At a detectSpeed of 2 a leg lasts 5 / 2 = 2.5 s. The counter starts at a full leg, so the
    // first pass picks a heading at once.
    const float checkDirTime = kRoamingLeg / mAtkData.detectSpeed;
    float onThisHeading = checkDirTime;
    while (!isDie && detectionState == DectectionState::Detect) {
        if (onThisHeading >= checkDirTime) {
            onThisHeading = 0;
            Routine turn = HeadFor(Utils::FindRandomBlockPosition());
            co_await turn;
        }
        const Vec3 position = enemy->Owner().Position();
        if (std::abs(position.x) >= kSideBound || position.z < kNearBound) {
            co_await HeadFor(centerPos);
            co_await WaitForSeconds(kWayBackTime);
            // The way back is charged to the current leg: 0.5 s of turning and 1 s of walking
            // bring the next random heading 1.5 s closer.
            onThisHeading += kTurnTime + kWayBackTime;
        }
        onThisHeading += Time::Delta();
        co_await NextFrame();
    }
    // Ends this walk before ChaseCoro starts its own, because moveCoro holds a single handle and
    // two walks would both move the body.
    StopMove();
}

// Stands while it turns.
Routine EnemyMeleeAtkHandler::HeadFor(Vec3 point) {
    const Vec3 heading = Normalized(OffsetTo(point));
    // A zero direction halts a running RigidMoveCoro without ending it. The new heading is set
    // only after the turn, so the boss does not walk one way while it faces another.
    direction = Vec3{0};
    if (heading != Vec3{0}) Utils::LerpRotateDirection(enemy->Owner(), heading, kTurnTime);
    co_await WaitForSeconds(kTurnTime);
    direction = heading;
}

Routine EnemyMeleeAtkHandler::DetectBlockCoro() {
    while (!isDie && detectionState == DectectionState::Detect) {
        DetectBlock();
        co_await WaitForSeconds(kSearchInterval);
    }
}

void EnemyMeleeAtkHandler::DetectBlock() {
    Block* block = FindCloseBlock(
        Physics::OverlapSphere(detectColCenter->Position(), mAtkData.detectRange, MaskOf(Layer::kBlock)));
    if (!block) return;
    // The new state ends both the search loop and the roaming. The listeners come last, when the
    // target is already set.
    detectionState = DectectionState::Chase;
    detectBlock = ForThisLife(*block);
    blockFound.Emit(*block);
}

// Measures from the boss and not from the centre of the search sphere, and passes over what is 10
// units or more away. Of two at the same distance the earlier one stays.
Block* EnemyMeleeAtkHandler::FindCloseBlock(const std::vector<Collider*>& colls) const {
    Block* nearest = nullptr;
    float least = kFarthestBlock;
    for (const Collider* each : colls) {
        const float distance = glm::distance(each->Owner().Position(), enemy->Owner().Position());
        if (distance >= least) continue;
        least = distance;
        nearest = each->Owner().Get<Block>();
    }
    return nearest;
}

// ---- Going for it

Routine EnemyMeleeAtkHandler::ChaseCoro() {
    // The position is taken once, so the boss runs to where the block stood when the chase began.
    // If the block is already gone its own position stands in, and the chase ends in a new search.
    const Vec3 target = UpdateTarget() ? detectBlock->Owner().Position() : enemy->Owner().Position();
    const auto isFar = [this, target] { return glm::length(OffsetTo(target)) >= mAtkData.chaseDistance; };
    co_await HeadFor(target);
    if (isFar()) moveCoro = StartRoutine(RigidMoveCoro(mAtkData.chaseSpeed));
    while (!isDie && UpdateTarget() && isFar()) co_await NextFrame();
    StopMove();

    // The block may have gone during the run, so it is asked for again. For a dead boss
    // StartDectection returns at once, and the chain ends there.
    if (isDie || !UpdateTarget()) {
        StartDectection();
    } else {
        co_await EngageCoro();
    }
}

Routine EnemyMeleeAtkHandler::EngageCoro() {
    // The count rises before the test, so an interval of 3 opens the third and the sixth hunt that
    // reach their block. The attack loop then waits for that pattern's end delay.
    const int power = CheckPowerPattern(powerPatternInterval, ++atkCount);
    if (power >= 0) {
        powerPatternList[power]();
        co_await WaitForSeconds(powerPatternEndDelay[power]);
    }
    detectionState = DectectionState::Attack;
    StartAttackLoop();
}

bool EnemyMeleeAtkHandler::UpdateTarget() const { return detectBlock && detectBlock->CanAttackTarget(); }

void EnemyMeleeAtkHandler::MeleeAttack() {
    if (!isDie) StartRoutine(BiteCoro());
}

Routine EnemyMeleeAtkHandler::BiteCoro() {
    meleeAttack->SetMeleeAttack(monster->monStatData.attNum, CalculateAttackDamage());
    meleeAttack->effect->Play();
    co_await WaitForSeconds(kBiteTime);
    meleeAttack->EndMeleeAttack();
}

// ---- Walking

Routine EnemyMeleeAtkHandler::RigidMoveCoro(float speed) {
    monster->PlayWalkAnim(true);
    while (!isDie) {
        // The loop resumes once per physics step, so it uses the fixed step: a speed of 3 covers 3
        // units a second at any frame rate.
        enemy->rigid->MovePosition(enemy->Owner().Position() + direction * speed * Time::kStep);
        co_await NextStep();
    }
}

void EnemyMeleeAtkHandler::StopMove() {
    moveCoro.Stop();
    monster->PlayWalkAnim(false);
    // RoamCoro starts its walk before it has a heading, and would drift along the old one if this
    // were kept.
    direction = Vec3{0};
}

// Leaves out the height, so a block that lies higher or lower than the boss is no farther away for
// it.
Vec3 EnemyMeleeAtkHandler::OffsetTo(Vec3 point) const {
    const Vec3 offset = point - enemy->Owner().Position();
    return {offset.x, 0, offset.z};
}

}  // namespace gridhold
