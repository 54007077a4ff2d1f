// The bee hovers close to the board, calls its swarm, and fires stingers that pierce a whole lane. The queen also
// slashes the front rows with her lance: on one side, or above Easy on both.
#include "battle/bosses/attacks/enemy_melee_attack.h"
#include "battle/bosses/attacks/monster_projectile.h"
#include "battle/bosses/attacks/telegraph.h"
#include "battle/bosses/boss_body.h"
#include "battle/bosses/kinds/kinds.h"
#include "battle/bosses/projectile_boss.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "foundation/services/sound_manager.h"

namespace gridhold {
namespace {

constexpr int kQueen = 72;
constexpr float kFlyInDistance = 15;
constexpr float kSideSpeed = 3.5f;
const Vec3 kStingPoint{0, 0.75f, 0};  // far enough from the first row for a shot to be seen coming

constexpr int rndAttackTimes = 2;
constexpr float kShotPause = 1;
constexpr float kStingerLane = 12;  // past the last row, however far to one side the bee turns
constexpr float kStingerWidth = 0.9f;

constexpr int kOneSidedSkill = 1;
constexpr int kTwoSidedSkill = 2;
constexpr float meleeAnimTime = 1.5f;
constexpr float specialAnimTime = 2;
constexpr int kTwoSidedSweeps = 2;

// A lance is held out to its side, clear of the board, and then swings in to just past the middle.
constexpr float kLanceLength = 3.3f;
constexpr float kLanceWidth = 0.5f;
const Vec3 kLanceTip{0, 0, 2.7f};
constexpr float kHeldYaw = 90;
constexpr float kEndYaw = -10;
constexpr float kHeldTime = 0.6f;
constexpr float kSwingTime = 0.35f;
constexpr float kWarningStep = 5;

class StingBoss : public ProjectileBoss {
public:
    // ProjectileBoss::StartMoveBoss reads this distance but keeps its fixed kWalkInTime, so a
    // larger value makes the bee arrive faster, not later.
    StingBoss() { walkInDistance = kFlyInDistance; }

    EnemyMeleeAttack* rightMeleeAttack = nullptr;
    EnemyMeleeAttack* leftMeleeAttack = nullptr;

private:
    void LoadPatternData() override {
        ProjectileBoss::LoadPatternData();
        stingPattern = LoadPowerProjectile(0);
        rndStingPattern = LoadPowerProjectile(1);
        summonPattern = LoadPowerSummon(2);
    }

    void SetBossNormalPattern() override {
        ProjectileBoss::SetBossNormalPattern();
        if (monIndex == kQueen) AddNormalPatternList(FromRandomColumn(MeleePatternCoro()));
    }

    // The random stingers are not wrapped in FromRandomColumn, since they vary their direction
    // instead of their column. Each pattern that dereferences loaded data is queued only if that
    // data was found.
    void SetBossPowerPattern() override {
        if (summonPattern) AddPowerPatternList(UnderlingMonsterSummonPattern(*summonPattern));
        if (stingPattern) AddPowerPatternList(FromRandomColumn(PenetrationAttack()));
        if (stingPattern) AddPowerPatternList(RandomPenetrationAttack());
        if (monIndex == kQueen && IsAboveEasy()) AddPowerPatternList(FromRandomColumn(PowerMeleePatternCoro()));
    }

    Routine FromRandomColumn(Routine attack) {
        // The walk out returns its duration, and the walk back to x = 0 reuses it, so both legs
        // take the same time.
        const float walkTime = MoveRadomHorizontalPosition(kSideSpeed);
        co_await WaitForSeconds(walkTime);
        // The attack relies on this facing: the stinger's lane is drawn along the owner's forward
        // direction.
        FaceBoard();
        co_await attack;
        BossMoveHorizontal(0, walkTime);
        co_await WaitForSeconds(walkTime);
    }

    Routine AimedStingerCoro() {
        // The lane is fixed from the facing at this moment, so a caller has to turn the bee first
        // and leave it still until the shot is away.
        telegraph->MarkLane(attackPos->Position(), Owner().Forward(), kStingerLane, kStingerWidth,
                            BasicPatternAnimTime + kStingerLane / stingPattern->projectileVelocity);
        Routine shot = ChargeCoro(attackPos, [this] { BeePenetrationAttack(); });
        co_await shot;
    }

    void BeePenetrationAttack() {
        GetBossProjectileObject(*attackPos, *stingPattern).ShootMonsterProjectile(AttackDamage());
    }

    Routine PenetrationAttack() {
        co_await AimedStingerCoro();
        // Holds the bee in its column after the shot; FromRandomColumn starts the walk home as
        // soon as this routine ends.
        co_await WaitForSeconds(meleeAnimTime);
    }

    Routine RandomPenetrationAttack() {
        for (int i = 0; i < rndAttackTimes; ++i) {
            FaceRandomWay();
            co_await AimedStingerCoro();
            co_await WaitForSeconds(kShotPause);
        }
        // Undoes the last random turn, which would otherwise carry over into the next pattern.
        FaceBoard();
    }

    Routine MeleePatternCoro() {
        // The sweep runs beside this routine, not inside it. It needs 0.6 + 0.35 = 0.95 seconds,
        // so the wait of 1.5 lets the lance finish before EndSweeps. Keep that margin when
        // changing any of these times.
        StartRoutine(SweepCoro(rightMeleeAttack, 1, AttackDamage()));
        PlaySkill(kOneSidedSkill);
        co_await WaitForSeconds(meleeAnimTime);
        EndSweeps();
    }

    Routine PowerMeleePatternCoro() {
        // Read once, so that both lances and both rounds strike with the same damage.
        const float damage = AttackDamage();
        for (int i = 0; i < kTwoSidedSweeps; ++i) {
            StartRoutine(SweepCoro(rightMeleeAttack, 1, damage));
            StartRoutine(SweepCoro(leftMeleeAttack, -1, damage));
            PlaySkill(kTwoSidedSkill);
            co_await WaitForSeconds(specialAnimTime);
            EndSweeps();
        }
    }

    // `side` is 1 for the bee's right and -1 for its left.
    Routine SweepCoro(EnemyMeleeAttack* lance, float side, float damage) {
        Object& pivot = lance->Owner();
        // The real pivot is turned through the arc so that the collider itself supplies each
        // marked volume, 21 of them from -10 to 90 degrees. The last pass also leaves the lance
        // held at its side. The step must therefore divide the arc evenly: a step of 15 would stop
        // at 80.
        for (float yaw = kEndYaw; yaw <= kHeldYaw; yaw += kWarningStep) {
            pivot.SetLocalRotation(Euler(0, side * yaw, 0));
            telegraph->MarkVolume(lance->col->WorldVolume(), kHeldTime + kSwingTime);
        }
        // The attack is set only now, once the loop has carried the lance across the board and
        // left it at the side.
        lance->SetMeleeAttack(OwnAttribute(), damage);
        co_await WaitForSeconds(kHeldTime);

        lance->effect->Play();
        PlaySound(ShotSound(OwnAttribute()));
        tween::LocalRotate(pivot, Euler(0, side * kEndYaw, 0), kSwingTime).SetEase(Ease::InOutSine);
    }

    // Both lances are ended even after a one-sided sweep, so EndMeleeAttack has to accept a lance
    // whose attack was not set.
    void EndSweeps() {
        rightMeleeAttack->EndMeleeAttack();
        leftMeleeAttack->EndMeleeAttack();
    }

    void Die() override {
        // Death can come in the middle of a sweep, before the pattern reaches its own EndSweeps.
        EndSweeps();
        ProjectileBoss::Die();
    }

    std::optional<ProjectilePattern> stingPattern;
    std::optional<ProjectilePattern> rndStingPattern;  // no attack fires it: the random stingers are plain ones
    std::optional<BossSummonPatternData> summonPattern;
};

// Both lances are built alike. Left and right come solely from the sign that SweepCoro gives to
// the yaw.
EnemyMeleeAttack* AddLance(Object& root) {
    Object& pivot = root.AddChild("Lance").SetLocalPosition(kUp * 0.8f);
    auto& lance = pivot.Add<EnemyMeleeAttack>(kLanceWidth, 0.0f, kLanceLength);
    lance.effect = &pivot.AddChild("Tip").SetLocalPosition(kLanceTip).Add<ParticleEffect>(
        "bee_slash", ParticleEffect::Start::WhenPlayed);
    return &lance;
}

}  // namespace

void BuildStingBoss(Object& root, int monIndex) {
    auto& bee = BuildBoss<StingBoss>(root, monIndex, {{.seconds = meleeAnimTime}, {.seconds = specialAnimTime}});
    bee.attackPos->SetLocalPosition(kStingPoint);
    // The sweeps and Die use these pointers without a null test, so both must be assigned before
    // the fight begins.
    bee.rightMeleeAttack = AddLance(root);
    bee.leftMeleeAttack = AddLance(root);
}

}  // namespace gridhold
