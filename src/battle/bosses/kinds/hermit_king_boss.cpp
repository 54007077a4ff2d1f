// The hermit king spins and sprays shells, and after every ten normal turns hides behind a shield that makes it
// stronger if it holds. Its last form, above Easy, also raises water spouts that throw blocks off the board.
#include "battle/bosses/attacks/block_flight.h"
#include "battle/bosses/attacks/telegraph.h"
#include "battle/bosses/boss_body.h"
#include "battle/bosses/boss_mission_manager.h"
#include "battle/bosses/kinds/kinds.h"
#include "battle/bosses/projectile_boss.h"
#include "battle/effects/effect_manager.h"
#include "battle/units/buff_handler.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/particles/particle_effect.h"
#include "foundation/data/content.h"
#include "foundation/services/sound_manager.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {
namespace {

constexpr int kLastHermit = 45;

constexpr int kSpinSkill = 2;
constexpr float rotationTime = 3;
constexpr float rotAttackInterval = 0.5f;
constexpr float kDizzyTime = 1;

constexpr int kTurnsPerShield = 10;
constexpr int kShieldNarration = 2;

constexpr int kTornadoSkill = 1;
constexpr int minTornadoCount = 2;
constexpr int maxTornadoCount = 4;
constexpr float kTornadoTime = 2;
constexpr float kThrowHeight = 20;
constexpr float kTossTime = 3;
constexpr float kThrowTurns = -10;

// The block is discarded only when its toss completes, so it stays in view for the whole flight.
void WaterTornadolOutSequence(Block& block) {
    TossBlock(block, kUp * kThrowHeight, 0, kRight, kThrowTurns, kTossTime).OnComplete([&block] {
        DiscardBlock(block);
    });
}

// Runs on the cell, so that the spout sinks again even if the boss has died.
Routine OneWaterTornadoAttack(BoardCell* cell) {
    EffectPool& spout = EffectManager::Instance()->GetMonsterEffect(EffectId::kWaterTornado);
    spout.Owner().SetPosition(cell->Position());
    spout.PlayEffect();
    // Closed before CheckFreedCells runs below, so that call already finds the cell shut. It stays
    // so until the spout has sunk.
    cell->canPlace = false;
    // On a cell with no standing block the spout still rises and closes the cell, but nothing is
    // thrown.
    if (Block* block = StandingBlock(*cell)) {
        WaterTornadolOutSequence(*block);
        // The block is already on its way, so the cell must let go of it before freed cells are
        // checked.
        cell->ClearCell();
        BlockSpawnManager::Instance()->CheckFreedCells();
    }
    co_await WaitForSeconds(kTornadoTime);
    spout.ReturnEffect();
    cell->CanPlace();
}

class HermitKingBoss : public ProjectileBoss {
public:
    ParticleEffect* whirl = nullptr;
    ParticleEffect* heal = nullptr;

private:
    void LoadPatternData() override {
        ProjectileBoss::LoadPatternData();
        rotationPattern = LoadPowerProjectile(0);
    }

    // This is a plain function that returns the base routine, so the turn is counted when the
    // routine is asked for, not when it first runs.
    Routine StartBossNormalPattern() override {
        ++normalPatternCnt;
        return ProjectileBoss::StartBossNormalPattern();
    }

    void SetBossPowerPattern() override {
        // The tenth turn queues the shield alone: the return skips the spin and the spouts, and
        // the count starts again from 0.
        if (normalPatternCnt == kTurnsPerShield) {
            normalPatternCnt = 0;
            return AddPowerPatternList(StartShieldModeCoro());
        }
        if (rotationPattern) AddPowerPatternList(RotationProjectileAttackCoro());
        if (monIndex == kLastHermit && IsAboveEasy()) AddPowerPatternList(WaterTornadoAttack());
    }

    Routine RotationProjectileAttackCoro() {
        PlaySkill(kSpinSkill);
        whirl->Play();
        // The wait comes first, so the volleys leave at 0.5, 1, 1.5, 2, 2.5 and 3 seconds, six in
        // all.
        for (float t = 0; t < rotationTime; t += rotAttackInterval) {
            co_await WaitForSeconds(rotAttackInterval);
            BossNonTargetProjectilePattern(*rotationPattern);
        }
        whirl->Stop();
        EndSkill();
        // The routine lasts this much longer than the skill, which delays whatever is queued after
        // it.
        co_await WaitForSeconds(kDizzyTime);
    }

    // Hides, waits for the mission to be decided, and rewards the boss only if the player failed.
    // BeginMissionState and EndMissionState must stay paired, so both outcomes run through the
    // same closing lines.
    Routine StartShieldModeCoro() {
        BeginMissionState(kShieldNarration);
        // The shield is a share of the monster's hp with the fraction cut off: 1001 hp at a share
        // of 0.25 gives 250.
        bossMissionMgr->SetShieldMode(static_cast<int>(mon->monStatData.hp * shieldPatternData.shieldValue),
                                      shieldPatternData.shieldTime);
        mon->anim->SetBool(Anim::kIsHide, true);
        co_await AwaitMissionOutcome();

        if (bossMissionMgr->bossMissionState == BossMissionState::Fail) FailShieldMode();
        prePowerPattern = -1;
        mon->anim->SetBool(Anim::kIsHide, false);
        EndMissionState();
    }

    void FailShieldMode() {
        EnemyAttackHandler& handler = *enemyAtkHandler;
        handler.SetMonsterHp(BuffDefine::SetHpRateBuff(handler.MonsterHp(), shieldPatternData.hpIncreaseRate));
        BuffDefine::SetRateBuffStatus(handler.atkStatus.def, shieldPatternData.defIncreaseRate, true);
        // The average is derived from def, so it has to be worked out again after def is raised.
        handler.atkStatus.defAverage = handler.atkStatus.GetDefAverage();
        handler.UpdateHpUI();
        heal->Play();
    }

    Routine WaterTornadoAttack() {
        // The upper bound is excluded, hence the 1 added: this draws 2, 3 or 4 cells.
        const std::vector<BoardCell*> cells = MakeRandomBoardCell(Random::Range(minTornadoCount, maxTornadoCount + 1));
        PlaySkill(kTornadoSkill);
        for (BoardCell* cell : cells) {
            telegraph->MarkCell(*cell, BasicPatternAnimTime);
            // The spouts all start in the same frame, each timing itself by kTornadoTime, so
            // ending the skill below does not cut them short.
            cell->StartRoutine(OneWaterTornadoAttack(cell));
        }
        // Stands outside the loop, so one sound serves all the spouts.
        PlaySound(HitSound(Attribute::Water));
        co_await WaitForSeconds(BasicPatternAnimTime);
        EndSkill();
    }

    const ShieldPatternConfig& shieldPatternData = Content().shieldPatternConfig;
    std::optional<ProjectilePattern> rotationPattern;
    int normalPatternCnt = 0;  // since the last shield
};

}  // namespace

// Both effects must be attached here, since the patterns play them without a null test. They wait
// for Play and do not start with the boss.
void BuildHermitKingBoss(Object& root, int monIndex) {
    auto& hermit = BuildBoss<HermitKingBoss>(root, monIndex, {{.seconds = 0.55f}, {.seconds = 0.5f, .loops = true}});
    hermit.whirl = &root.Add<ParticleEffect>("hermit_whirl", ParticleEffect::Start::WhenPlayed);
    hermit.heal = &hermit.mon->damagedPos->Add<ParticleEffect>("hermit_heal", ParticleEffect::Start::WhenPlayed);
}

}  // namespace gridhold
