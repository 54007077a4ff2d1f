// The snake spits three piercing fangs in a fan. Its later forms breathe three streams of fire, and the last whips them
// across the whole board.
#include <array>

#include "battle/bosses/attacks/breath_attack.h"
#include "battle/bosses/attacks/monster_projectile.h"
#include "battle/bosses/attacks/telegraph.h"
#include "battle/bosses/boss_body.h"
#include "battle/bosses/breathing_boss.h"
#include "battle/bosses/kinds/kinds.h"
#include "foundation/data/ids.h"
#include "foundation/services/sound_manager.h"
#include "foundation/services/utils.h"

namespace gridhold {
namespace {

constexpr int kFirstSnake = 17;
constexpr int kLastSnake = 19;

// Degrees of yaw away from the target. The warning loop and the firing loop both walk this array,
// so each marked lane matches the path of one fang.
constexpr std::array kFanAngles{0.0f, 20.0f, -20.0f};
constexpr float kFangLane = 13;
constexpr float kFangWidth = 0.9f;
constexpr float projectileAnimDelay = 0.5f;

constexpr int kTripleSkill = 1;
constexpr int kSwingSkill = 2;
constexpr float kTripleDelay = 0.5f;
constexpr float kSwingDelay = 0.2f;
constexpr std::array breathAtkDamageRate{0.05f, 0.1f};  // for Epic and Legendary
constexpr float kBreathSpacing = 1.7f;

constexpr float kSwingPitch = 15;
constexpr float kSwingYaw = 55;
constexpr float kTailSwingTime = 1.5f;
constexpr Ease kSwingEase = Ease::OutQuart;
// The streams follow their points for this long, though the turn itself lasts kTailSwingTime. With
// OutQuart, 1 of 1.5 seconds completes 1 - (1/3)^4 of the turn, about 99%, so little movement is
// left when the skill ends.
constexpr float kSwingHold = 1;
constexpr float kFollowInterval = 0.05f;
constexpr int kSwingLanes = 5;

class Snake : public Monster {
public:
    Object* leftAtkPos = nullptr;
    Object* rightAtkPos = nullptr;

    std::array<const Object*, 3> BreathPoints() const { return {attackPos, leftAtkPos, rightAtkPos}; }
};

// A breath that stays on the point from which it left.
struct Stream {
    Handle<Object> breath;
    const Object* point;

    // The handle is tested on each call because a breath can be gone before the hold is over. Only
    // the position is copied, as the rotation belongs to the tween.
    void UpdateBreathPosition() const {
        if (breath) breath->SetPosition(point->Position());
    }
};

class SnakeBoss : public BreathingBoss {
public:
    Snake* snake = nullptr;

private:
    void LoadPatternData() override {
        ProjectileBoss::LoadPatternData();
        triPattern = LoadPowerProjectile(0);
    }

    // The early return also protects BreathRate, whose index would be negative below Epic. At
    // Epic, index 17 gets the fangs alone, 18 adds the triple breath, and 19 adds the swing as
    // well.
    void SetBossPowerPattern() override {
        if (triPattern) AddPowerPatternList(BossTriProjectileAttackCoro());
        if (mon->monStatData.classNum < MonsterClass::Epic) return;  // It has no breath rate.
        if (monIndex > kFirstSnake) AddPowerPatternList(SnakeBreathPatternCoro(kTripleDelay));
        if (monIndex == kLastSnake) AddPowerPatternList(SnakeLeftRightBreathPatternCoro(kSwingDelay));
    }

    Routine BossTriProjectileAttackCoro() {
        const Vec3 target = FindBlockTargetPosition();
        const Vec3 from = attackPos->Position();
        Utils::RotateTargetDirectionExceptionXAxis(snake->Owner(), target);
        // The lanes stay marked through the wind-up and the whole flight. A velocity of 13 would
        // add one second to BasicPatternAnimTime.
        const float reach = BasicPatternAnimTime + kFangLane / triPattern->projectileVelocity;
        for (const float angle : kFanAngles) {
            telegraph->MarkLane(from, Euler(0, angle, 0) * (target - from), kFangLane, kFangWidth, reach);
        }
        // The target is captured by value, so the fangs go where the lanes were drawn even if the
        // block that was chosen has moved since.
        Routine spit = ChargeCoro(attackPos, [this, target] { BossTriProjectileAttack(target); });
        co_await spit;
        co_await WaitForSeconds(projectileAnimDelay);
        snake->Owner().SetLocalRotation(kNoRotation);
    }

    void BossTriProjectileAttack(Vec3 targetPos) {
        for (const float angle : kFanAngles) {
            MonsterProjectile& shot = GetBossProjectileObject(*attackPos, *triPattern);
            shot.ShootMonsterProjectile(AttackDamage());
            // The shot is first turned to the target and then by its own fan angle, the same
            // composition that drew its lane.
            Utils::RotateTargetDirectionExceptionXAxis(shot.Owner(), targetPos);
            Utils::RotateTargetDirectionAddYAxis(shot.Owner(), angle);
            shot.LineMove();
        }
        PlaySound(ShotSound(OwnAttribute()));
    }

    float BreathRate() const { return breathAtkDamageRate[mon->monStatData.classNum - MonsterClass::Epic]; }

    Routine SnakeBreathPatternCoro(float delayTime) {
        PlaySkill(kTripleSkill);
        // The warning and the wait take the same delay, so the breath starts as its warning runs
        // out.
        for (const Object* point : snake->BreathPoints()) WarnOfBreath(*point, delayTime);
        co_await WaitForSeconds(delayTime);
        SnakeNormalBreathPattern(BreathRate());
    }

    void SnakeNormalBreathPattern(float damageRate) {
        for (const Object* point : snake->BreathPoints()) SnakeOneBreathAttack(*point, damageRate);
    }

    Object& SnakeOneBreathAttack(const Object& iTrf, float damageRate) { return Breathe(iTrf, damageRate); }

    Routine SnakeLeftRightBreathPatternCoro(float delayTime) {
        PlaySkill(kSwingSkill);
        WarnOfSwing(delayTime);
        co_await WaitForSeconds(delayTime);
        std::vector<Stream> streams;
        for (const Object* point : snake->BreathPoints()) {
            Object& breath = SnakeOneBreathAttack(*point, BreathRate());
            streams.push_back({breath, point});
            // The starting rotation has to be set before the tween is made, because the tween
            // turns the breath from where it stands to the far side.
            breath.SetRotation(SwingAt(-1));
            // Most of the swing has to fall within the half second in which a breath gathers its targets.
            tween::Rotate(breath, SwingAt(1), kTailSwingTime).SetEase(kSwingEase);
        }
        // About twenty steps of 0.05 seconds. The breath points move with the body during the
        // skill, and without these updates the streams would hang where they began.
        for (float time = 0; time < kSwingHold; time += kFollowInterval) {
            co_await WaitForSeconds(kFollowInterval);
            for (const Stream& stream : streams) stream.UpdateBreathPosition();
        }
        EndSkill();
    }

    // `side` is -1 for where a swing begins, and 1 for where it ends.
    static Quat SwingAt(float side) { return Euler(kSwingPitch, kBoardYaw + side * kSwingYaw, 0); }

    // A breath gathers only in the first part of its swing, and only that part is shown.
    void WarnOfSwing(float delay) {
        // The share of the turn made while targets are gathered. With half a second of 1.5,
        // OutQuart gives 1 - (2/3)^4, about 0.8, so the breath gets from -55 to roughly 33
        // degrees.
        const float reached = Eased(kSwingEase, BreathAttack::kGatherTime / kTailSwingTime);
        for (int i = 0; i < kSwingLanes; ++i) {
            // Dividing by one less than the lane count puts the first lane at the start and the
            // last exactly at `reached`. With 0.8 the five lanes lie near -55, -33, -11, 11 and 33
            // degrees.
            const float share = reached * static_cast<float>(i) / (kSwingLanes - 1);
            WarnOfBreath(*snake->attackPos, delay, Lerp(-kSwingYaw, kSwingYaw, share));
        }
        for (const Object* point : snake->BreathPoints()) {
            WarnOfTurningBreath(*point, delay, SwingAt(-1), SwingAt(1), kTailSwingTime, kSwingEase);
        }
    }

    // Empty when the boss has no power entry 0. The fang attack dereferences it without a test,
    // and so is queued only when it is filled.
    std::optional<ProjectilePattern> triPattern;
};

}  // namespace

void BuildSnakeBoss(Object& root, int monIndex) {
    // The two durations stand in the order of the skill numbers, kTripleSkill and then
    // kSwingSkill.
    SnakeBoss& boss = BuildBoss<SnakeBoss, Snake>(root, monIndex, {{.seconds = 1.4f}, {.seconds = 1.2f}});
    boss.breathSize = monIndex == kLastSnake ? 0.9f : 1.15f;
    boss.burnDoTData.damageRate = 0.025f;

    Snake& snake = *(boss.snake = root.GetInChildren<Snake>());
    // The side points are children of the monster's own attackPos, so they move with it and keep
    // 1.7 to either side. The fangs leave from the boss's attackPos, which is a separate member.
    snake.leftAtkPos = &snake.attackPos->AddChild("Left").SetLocalPosition(-kRight * kBreathSpacing);
    snake.rightAtkPos = &snake.attackPos->AddChild("Right").SetLocalPosition(kRight * kBreathSpacing);
}

}  // namespace gridhold
