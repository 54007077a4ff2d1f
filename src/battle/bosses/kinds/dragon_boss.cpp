// The dragon flies in over the player's head, lobs magma at the back rows and breathes fire down the board. Its last
// form, above Easy, also breathes twice in random directions.
#include <array>

#include "battle/bosses/attacks/monster_projectile.h"
#include "battle/bosses/attacks/telegraph.h"
#include "battle/bosses/boss_body.h"
#include "battle/bosses/breathing_boss.h"
#include "battle/bosses/kinds/kinds.h"
#include "engine/particles/particle_effect.h"

namespace gridhold {
namespace {

constexpr int kFirstDragon = 9;
constexpr int kLastDragon = 11;
constexpr std::array kBreathSizes{0.8f, 1.32f, 1.08f};  // by form

const Vec3 sPos{-6, 0, -13};
const Vec3 fPos{0, 5, 6};
const Vec3 kSeenShare{1, 0.25f, 1};  // Its view flies lower, or its head would leave the screen.
constexpr float kFlightTime = 3;
constexpr float kTurnTime = 1.5f;
constexpr float kDescentTime = 1.5f;

constexpr float kLobHeight = 2;
constexpr float kLobTime = 1.5f;
constexpr int kPiecesOfArc = 16;  // of each half, for its warning

constexpr int kBreathSkill = 1;
constexpr float kBreathDelay = 0.2f;
constexpr float kBreathPause = 1;
constexpr float onceBreathAtkDamageRate = 0.2f;
constexpr int rndBreathAtkTimes = 2;
constexpr std::array rndBreathAtkDamageRate{0.1f, 0.12f, 0.16f};  // by difficulty

class DragonBoss : public BreathingBoss {
    void StartMoveBoss() override {
        BossEnemy::StartMoveBoss();  // NOLINT(bugprone-parent-virtual-call): it flies in, and skips the walk
        MakeEntrance(FlyInCoro(), BossPatternCoro());
    }

    Routine FlyInCoro() {
        mon->PlayWalkAnim(true);
        runeRing->Owner().SetActive(false);
        Owner().SetPosition(sPos).LookAt(fPos);
        const Tween flight = tween::Sequence(Owner())
                                 .Append(tween::Move(Owner(), fPos, kFlightTime))
                                 .Append(tween::Rotate(Owner(), Euler(0, kBoardYaw, 0), kTurnTime))
                                 .Append(tween::MoveY(Owner(), 0, kDescentTime))
                                 .OnUpdate([this] { mon->Owner().SetPosition(Owner().Position() * kSeenShare); });
        co_await tween::Finished(flight);
        mon->Owner().SetLocalPosition(Vec3{0});
        runeRing->Owner().SetActive(true);
        mon->PlayWalkAnim(false);
    }

    // Its second volley.
    void BossNonTargetingAttack() override { BossBackTargetingAttack(); }

    void BossBackTargetingAttack() {
        for (int left = secondNormalPattern->DrawCount(); left > 0; --left) {
            MonsterProjectile& shot = GetBossProjectileObject(*mon->attackPos, *secondNormalPattern);
            shot.ShootMonsterProjectile(AttackDamage());
            const Vec3 target = MonsterProjectile::FindRandomBackTarget();
            const Vec3 from = shot.Owner().Position();
            shot.StartRoutine(shot.BezierMoveCoro(target, kLobHeight, kLobTime));
            const auto path = tween::PointsOf(from, ProjectileAttack::ArcTo(from, target, kLobHeight), kPiecesOfArc);
            telegraph->MarkImpact(shot, path, kLobTime, ProjectileAttack::kArcEase);
        }
    }

    void SetBossPowerPattern() override {
        AddPowerPatternList(DragonBreathAttackCoro(onceBreathAtkDamageRate));
        if (monIndex == kLastDragon && IsAboveEasy()) AddPowerPatternList(RandomBreathAttackCoro());
    }

    Routine DragonBreathAttackCoro(float damageRate) {
        PlaySkill(kBreathSkill);
        WarnOfBreath(*attackPos, kBreathDelay);
        co_await WaitForSeconds(kBreathDelay);
        DragonBreathAttack(damageRate);
    }

    // A waiting mission may begin as soon as it has breathed.
    void DragonBreathAttack(float damageRate) {
        Breathe(*attackPos, damageRate);
        isPattern = false;
    }

    Routine RandomBreathAttackCoro() {
        const float damageRate = rndBreathAtkDamageRate[static_cast<int>(bossDiffLevel)];
        for (int i = 0; i < rndBreathAtkTimes; ++i) {
            FaceRandomWay();
            co_await DragonBreathAttackCoro(damageRate);
            co_await WaitForSeconds(kBreathPause);
        }
        FaceBoard();
    }
};

}  // namespace

void BuildDragonBoss(Object& root, int monIndex) {
    DragonBoss& dragon = BuildBoss<DragonBoss>(root, monIndex, {.first = {.seconds = 1.15f}});
    dragon.attackPos = dragon.mon->attackPos;  // Everything leaves its mouth.
    dragon.breathSize = kBreathSizes[monIndex - kFirstDragon];
}

}  // namespace gridhold
