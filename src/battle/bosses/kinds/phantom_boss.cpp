// The phantom calls souls down from the sky. Its later forms also steal blocks of their own attribute, hold them in a
// ring, and hurl them back at the board once the ring is full.
#include "battle/bosses/attacks/block_flight.h"
#include "battle/bosses/attacks/monster_projectile.h"
#include "battle/bosses/attacks/telegraph.h"
#include "battle/bosses/boss_body.h"
#include "battle/bosses/kinds/kinds.h"
#include "battle/bosses/projectile_boss.h"
#include "battle/effects/effect_manager.h"
#include "battle/units/buff_handler.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "foundation/data/content.h"
#include "foundation/services/sound_manager.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"

namespace gridhold {
namespace {

constexpr float kFallStart = 15;
constexpr float kFallEnd = 0.5f;

constexpr float kLiftHeight = 5;
constexpr float kLiftTime = 1;
constexpr float kPullTime = 1;
constexpr float kHeldTurnTime = 5;
constexpr float kThrowTime = 0.5f;

// The hold points stand on an arc before the phantom.
constexpr float kRingRadius = 3;
constexpr float kRingHalfAngle = 85;
constexpr float kRingHeight = 1.6f;

void TakeBlockMoveSequence(Block& block, Object& holdPoint) {
    Object& object = block.Owner();
    object.SetParent(holdPoint);
    tween::Sequence(object)
        .Append(tween::MoveY(object, object.Position().y + kLiftHeight, kLiftTime))
        .Append(tween::LocalMove(object, Vec3{0}, kPullTime).SetEase(Ease::InQuart))
        .OnComplete([&object] {
            tween::LocalSpin(object, {-360, 0, 0}, kHeldTurnTime)
                .SetRelative()
                .SetEase(Ease::Linear)
                .SetLoops(kForever);
        });

    EffectPool& grip = EffectManager::Instance()->GetMonsterEffect(EffectId::kPhantomGrip);
    grip.Owner().SetParent(object);
    block.buffHandler->AddBuffEffect(grip);
    grip.PlayEffect();
}

void ReturnProjectile(const std::string& /*id*/, Object& holdPoint) {
    holdPoint.SetLocalPosition(Vec3{0}).SetLocalRotation(kNoRotation);
}

class PhantomBoss : public ProjectileBoss {
    struct Hold {
        MonsterProjectile* projectile;  // its object is the hold point
        Handle<Block> block;
    };

    void LoadPatternData() override {
        ProjectileBoss::LoadPatternData();
        firstPowerPattern = LoadPowerProjectile(0);
        if (bossType > BossClass::Rare) SetTakeBlockProjectile();
    }

    void SetTakeBlockProjectile() {
        const auto pattern = ProjectilePattern::ConvertProjectilePattern(config_.tBlkProjectileInfo, 0);
        for (int i = 0; i < config_.maxTakeBlockCount; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(std::max(config_.maxTakeBlockCount - 1, 1));
            const Quat bearing = Euler(0, Lerp(-kRingHalfAngle, kRingHalfAngle, share), 0);
            Object& anchor = Owner().AddChild("Hold");
            anchor.SetLocalPosition(bearing * kForward * kRingRadius + kUp * kRingHeight);

            auto& shot = EffectManager::Instance()->MakeMonsterProjectileByID(pattern.effectID, OwnAttribute(), anchor);
            shot.SetMonsterProjectile(pattern, OwnAttribute(), false, ReturnProjectile);
            shot.col->SetEnabled(false);
            shot.projectileObj->SetActive(false);
            shot.Owner().SetActive(true);
            holds_.push_back({&shot, nullptr});
        }
    }

    Routine StartBossNormalPattern() override {
        ++normalPatternCnt;
        return ProjectileBoss::StartBossNormalPattern();
    }

    void SetBossNormalPattern() override {
        if (holds_.empty() || normalPatternCnt != config_.patternInterval)
            return ProjectileBoss::SetBossNormalPattern();
        normalPatternCnt = 0;
        AddNormalPatternList(curTakeBlockCount == std::ssize(holds_) ? ThrowingTakeBlocks() : TakeBlockPattern());
    }

    void SetBossPowerPattern() override {
        if (firstPowerPattern)
            AddPowerPatternList(ChargeCoro(mon->attackPos, [this] { PhantomFallProjectilePattern(); }));
    }

    void PhantomFallProjectilePattern() {
        const float seconds = (kFallStart - kFallEnd) / firstPowerPattern->projectileVelocity;
        for (const BoardCell* cell : MakeRandomBoardCell(firstPowerPattern->DrawCount())) {
            MonsterProjectile& shot = GetBossProjectileObject(*mon->attackPos, *firstPowerPattern);
            shot.Owner().SetPosition(cell->Position() + kUp * kFallStart);
            shot.ShootMonsterProjectile(AttackDamage());
            const Tween fall = tween::MoveY(shot.Owner(), kFallEnd, seconds).SetEase(Ease::InQuart);
            shot.StartRoutine(shot.ExplodeAfter(tween::Finished(fall)));
            telegraph->MarkCell(*cell, seconds, Telegraph::Sign::Target);
        }
    }

    Block* StealableBlock(const BoardCell& cell) const {
        Block* block = StandingBlock(cell);
        return block && block->defaultStatus.attNum == OwnAttribute() ? block : nullptr;
    }

    // No more than there are free places.
    std::vector<BoardCell*> DrawVictims() const {
        std::vector<BoardCell*> cells = GamePlay::Instance()->boardGrid;
        std::erase_if(cells, [this](const BoardCell* cell) { return !StealableBlock(*cell); });
        const int wanted = std::min(config_.takeCount, static_cast<int>(holds_.size()) - curTakeBlockCount);
        while (std::ssize(cells) > wanted)
            cells.erase(cells.begin() + Random::Range(0, static_cast<int>(cells.size())));
        return cells;
    }

    Routine TakeBlockPattern() {
        const std::vector<BoardCell*> victims = DrawVictims();
        if (victims.empty()) co_return;
        mon->anim->SetBool(Anim::kIsCasting, true);
        for (const BoardCell* cell : victims) telegraph->MarkCell(*cell, kWindUpTime);
        co_await WaitForSeconds(kWindUpTime);

        for (BoardCell* cell : victims) {
            Block* block = StealableBlock(*cell);
            if (!block) continue;
            Hold& hold = holds_[curTakeBlockCount++];
            block->SetEnemyBlock();
            hold.block = ForThisLife(*block);
            TakeBlockMoveSequence(*block, hold.projectile->Owner());
            cell->ClearCell();
        }
        co_await WaitForSeconds(kLiftTime + kPullTime);
        mon->anim->SetBool(Anim::kIsCasting, false);
    }

    Routine ThrowingTakeBlocks() {
        curTakeBlockCount = 0;
        const std::vector<BoardCell*> cells = MakeRandomBoardCell(static_cast<int>(holds_.size()));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!holds_[i].block) continue;
            MonsterProjectile& shot = *holds_[i].projectile;
            mon->anim->SetTrigger(Anim::kNormalAttack);
            shot.ShootMonsterProjectile(holds_[i].block->atkStatus.atkDamage);
            const Tween flight = tween::Move(shot.Owner(), cells[i]->Position(), kThrowTime).SetEase(Ease::InQuart);
            shot.StartRoutine(shot.ExplodeAfter(tween::Finished(flight)));
            telegraph->MarkCell(*cells[i], kThrowTime, Telegraph::Sign::Target);
            PlaySound(ShotSound(OwnAttribute()));
            co_await WaitForSeconds(kThrowTime);
            if (holds_[i].block) DiscardBlock(*holds_[i].block);
        }
    }

    // The blocks belong to their pool, and must not be destroyed with the boss.
    void Die() override {
        for (const Hold& hold : holds_) {
            if (hold.block) DiscardBlock(*hold.block);
        }
        ProjectileBoss::Die();
    }

    const PhantomPatternConfig& config_ = Content().phantomPatternConfig;
    std::optional<ProjectilePattern> firstPowerPattern;
    std::vector<Hold> holds_;
    int curTakeBlockCount = 0;  // since the last throw
    int normalPatternCnt = 0;   // since the last take or throw
};

}  // namespace

void BuildPhantomBoss(Object& root, int monIndex) { BuildBoss<PhantomBoss>(root, monIndex); }

}  // namespace gridhold
