// The bat looses a storm of orbs. Its last form also whirls across the board, drenching every block under it.
#include <array>

#include "battle/bosses/attacks/damage_over_time.h"
#include "battle/bosses/attacks/telegraph.h"
#include "battle/bosses/boss_body.h"
#include "battle/bosses/kinds/kinds.h"
#include "battle/bosses/projectile_boss.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "foundation/data/ids.h"
#include "puzzle/board/board_utils.h"
#include "puzzle/layers.h"

namespace gridhold {
namespace {

constexpr int kSweepingBat = 42;
constexpr int kSweepSkill = 2;
constexpr float kSweepRadius = 1.3f;
constexpr float kLegTime = 1;

struct Rows {
    int first;
    int last;
};
// Three legs of kLegTime make 3 seconds, the same as dotData.totalTime. Change the stops, the leg
// time or that total together, or the damage and the flight will no longer end at the same moment.
constexpr std::array<Rows, 3> kSweepStops{{{0, 1}, {4, 5}, {0, 1}}};

class BatBoss : public ProjectileBoss {
public:
    Collider* rotCol = nullptr;
    ParticleEffect* whirl = nullptr;

private:
    void LoadPatternData() override {
        ProjectileBoss::LoadPatternData();
        // Stays empty when the boss has no such pattern, which is why SetBossPowerPattern tests it
        // before queueing the charge.
        firstPowerPattern = LoadPowerProjectile(0);
    }

    void SetBossPowerPattern() override {
        if (firstPowerPattern) AddPowerPatternList(ChargeCoro(attackPos, [this] { BatPowerProjectilePattern(); }));
        if (monIndex == kSweepingBat) AddPowerPatternList(BatRotationMoveCoro());
    }

    void BatPowerProjectilePattern() { BossNonTargetProjectilePattern(*firstPowerPattern); }

    // Each leg is planned from where the bat then stands, and the damage routine runs beside the
    // flight, reading the target list that the contact callbacks keep up to date.
    Routine BatRotationMoveCoro() {
        rotCol->SetEnabled(true);
        rotPatternTarget.clear();
        PlaySkill(kSweepSkill);
        whirl->Play();
        BatRotationNearAttack();

        const Vec3 home = Owner().Position();
        for (const Rows rows : kSweepStops) {
            const Vec3 cell = Utils::FindBlockRowCondition(rows.first, rows.last);
            // Keeps the home height, so the bat slides level whatever the height of the cell.
            const Vec3 way = Vec3{cell.x, home.y, cell.z} - Owner().Position();
            // The lane is as wide as the sweep sphere and reaches one radius past the stop: a leg
            // of 4 is marked 5.3 long and 2.6 wide.
            telegraph->MarkLane(Owner().Position(), way, glm::length(way) + kSweepRadius, 2 * kSweepRadius, kLegTime);
            tween::Move(Owner(), way, kLegTime).SetRelative().SetEase(Ease::InOutQuad);
            co_await WaitForSeconds(kLegTime);
        }

        // Comes before the flight home, so the way back adds no blocks to the list.
        EndSweep();
        tween::Move(Owner(), home, kLegTime);
        co_await WaitForSeconds(kLegTime);
        EndSkill();
    }

    void BatRotationNearAttack() {
        // Takes the address of the list, not a copy, so blocks that enter or leave during the
        // sweep count at once.
        StartRoutine(AttackPattern::DoTDamageAttack(dotData.totalTime, dotData.intervalTime,
                                                    AttackDamage() * dotData.damageRate, Attribute::Water,
                                                    &rotPatternTarget));
    }

    void EndSweep() {
        rotCol->SetEnabled(false);
        rotPatternTarget.clear();
        whirl->Stop();
    }

    // Death may come in the middle of a leg, before the routine reaches its own EndSweep.
    void Die() override {
        EndSweep();
        ProjectileBoss::Die();
    }

    void OnContactEnter(Collider& other) override {
        if (!other.HasTag(Tag::kBlock)) return;
        const Handle<IDamage> block = TargetOf(other);
        // Keeps a block in the list once, even if contact with it begins twice.
        if (std::ranges::count(rotPatternTarget, block) == 0) rotPatternTarget.push_back(block);
    }

    void OnContactExit(Collider& other) override {
        if (other.HasTag(Tag::kBlock)) std::erase(rotPatternTarget, TargetOf(other));
    }

    static constexpr DamageOverTimeData dotData{.totalTime = 3, .intervalTime = 0.2f, .damageRate = 0.07f};
    std::optional<ProjectilePattern> firstPowerPattern;
    TargetList rotPatternTarget;  // the blocks under the sweep
};

}  // namespace

// Each form gets the sweep parts, though only the last one sweeps, because Die calls EndSweep for
// all of them and uses both pointers untested.
void BuildBatBoss(Object& root, int monIndex) {
    BatBoss& bat = BuildBoss<BatBoss>(root, monIndex, {.second = {.seconds = 0.4f, .loops = true}});
    Object& sweep = root.AddChild("Sweep");
    sweep.layer = Layer::kSweep;
    bat.rotCol = &sweep.Add<SphereCollider>(kSweepRadius);
    bat.rotCol->SetEnabled(false);
    bat.whirl = &sweep.Add<ParticleEffect>("bat_whirl", ParticleEffect::Start::WhenPlayed);
}

}  // namespace gridhold
