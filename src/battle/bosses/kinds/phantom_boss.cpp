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
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {
namespace {

constexpr float kFallStart = 15;
constexpr float kFallEnd = 0.5f;
constexpr Ease kFallEase = Ease::InQuart;  // of the souls and of a thrown block

constexpr float kLiftHeight = 5;
constexpr float kLiftTime = 1;
constexpr float kPullTime = 1;
constexpr float kHeldTurnTime = 5;
constexpr float kThrowTime = 0.5f;

// The hold points stand on an arc before the phantom.
constexpr float kRingRadius = 3;
constexpr float kRingHalfAngle = 85;
constexpr float kRingHeight = 1.6f;

// Lifts the block straight up, then draws it to its hold point. It is parented first, because the
// second move ends at the local zero of that point and so follows the phantom wherever it turns.
void TakeBlockMoveSequence(Block& block, Object& holdPoint) {
    Object& object = block.Owner();
    object.SetParent(holdPoint);
    tween::Sequence(object)
        .Append(tween::MoveY(object, object.Position().y + kLiftHeight, kLiftTime))
        .Append(tween::LocalMove(object, Vec3{0}, kPullTime).SetEase(Ease::InQuart))
        .OnComplete([&object] {
            // Starts only after the block has arrived, one full turn every 5 seconds without end.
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

// Given to the ring's shots as their return callback. They are kept for reuse, so a spent one just
// goes back to the origin of its anchor.
void ReturnProjectile(const std::string& /*id*/, Object& holdPoint) {
    holdPoint.SetLocalPosition(Vec3{0}).SetLocalRotation(kNoRotation);
}

class PhantomBoss : public ProjectileBoss {
    void LoadPatternData() override {
        ProjectileBoss::LoadPatternData();
        firstPowerPattern = LoadPowerProjectile(0);
        if (bossType > BossClass::Rare) SetTakeBlockProjectile();
    }

    // Builds the ring once: for each place an anchor fixed to the phantom, with a shot under it
    // that both carries the held block and later flies with it.
    void SetTakeBlockProjectile() {
        // Grade 0 adds no bonus to the counts.
        const auto pattern = ProjectilePattern::ConvertProjectilePattern(phantomPattConfig.tBlkProjectileInfo, 0);
        for (int i = 0; i < phantomPattConfig.maxTakeBlockCount; ++i) {
            // Spreads the places evenly: five of them stand at -85, -42.5, 0, 42.5 and 85 degrees.
            // The divisor is at least 1, so a ring of one place does not divide by zero and stands
            // at -85.
            const float share =
                static_cast<float>(i) / static_cast<float>(std::max(phantomPattConfig.maxTakeBlockCount - 1, 1));
            const Quat bearing = Euler(0, Lerp(-kRingHalfAngle, kRingHalfAngle, share), 0);
            Object& anchor = Owner().AddChild("Hold");
            anchor.SetLocalPosition(bearing * kForward * kRingRadius + kUp * kRingHeight);

            auto& shot = EffectManager::Instance()->MakeMonsterProjectileByID(pattern.effectID, OwnAttribute(), anchor);
            shot.SetMonsterProjectile(pattern, OwnAttribute(), false, ReturnProjectile);
            // An idle shot must neither hit nor show its projectile, yet its owner stays active
            // because the held block hangs from it.
            shot.col->SetEnabled(false);
            shot.projectileObj->SetActive(false);
            shot.Owner().SetActive(true);
            takeBlockProjectileArr.push_back(&shot);
        }
        // One slot for each shot: the same index names the block and its hold point throughout.
        takeBlockArr.resize(takeBlockProjectileArr.size());
    }

    // Counts the turn at the call, before the returned routine runs.
    Routine StartBossNormalPattern() override {
        ++normalPatternCnt;
        return ProjectileBoss::StartBossNormalPattern();
    }

    void SetBossNormalPattern() override {
        const bool isTakeTurn = bossType > BossClass::Rare && normalPatternCnt == phantomPattConfig.patternInterval;
        if (!isTakeTurn) return ProjectileBoss::SetBossNormalPattern();
        normalPatternCnt = 0;
        // Throws only when the ring is full, and otherwise goes on taking. The count is reset
        // either way, so the next take or throw is a full interval away.
        AddNormalPatternList(FreePlaces() == 0 ? ThrowingTakeBlocks() : TakeBlockPattern());
    }

    void SetBossPowerPattern() override {
        if (!firstPowerPattern) return;
        AddPowerPatternList(ChargeCoro(mon->attackPos, [this] { PhantomFallProjectilePattern(); }));
    }

    void PhantomFallProjectilePattern() {
        // The velocity gives the length of the fall, not a constant speed, since the easing starts
        // slowly: at velocity 10 the 14.5 units take 1.45 seconds.
        const float seconds = (kFallStart - kFallEnd) / firstPowerPattern->projectileVelocity;
        for (const BoardCell* cell : MakeRandomBoardCell(firstPowerPattern->DrawCount())) {
            MonsterProjectile& shot = GetBossProjectileObject(*mon->attackPos, *firstPowerPattern);
            const Vec3 start = cell->Position() + kUp * kFallStart;
            shot.Owner().SetPosition(start);
            shot.ShootMonsterProjectile(AttackDamage());
            tween::MoveY(shot.Owner(), kFallEnd, seconds).SetEase(kFallEase);
            // Path, time and easing repeat those of the tween above, so that the warning agrees
            // with the real fall. Change them together.
            telegraph->MarkImpact(shot, {start, Vec3{start.x, kFallEnd, start.z}}, seconds, kFallEase);
        }
    }

    // Counts places used since the last throw, not blocks still alive: a held block that is lost
    // keeps its place taken.
    int FreePlaces() const { return static_cast<int>(takeBlockArr.size()) - curTakeBlockCount; }

    Routine TakeBlockPattern() {
        // A copy, so striking cells from it leaves the board's own grid alone.
        std::vector<BoardCell*> candidates = GamePlay::Instance()->boardGrid;
        std::erase_if(candidates, [this](const BoardCell* cell) {
            const Block* block = StandingBlock(*cell);
            return !block || block->defaultStatus.attNum != OwnAttribute();
        });
        // With no block of its attribute on the board the turn passes without a cast.
        if (candidates.empty()) co_return;

        mon->anim->SetBool(Anim::kIsCasting, true);
        // Never takes more than the ring can hold: a takeCount of 3 with 2 free places takes at
        // most 2.
        for (int left = std::min(phantomPattConfig.takeCount, FreePlaces()); left > 0 && !candidates.empty(); --left) {
            BoardCell* cell = Random::Play().Pick(candidates);
            // Its block is about to leave, so the cell must not be drawn a second time.
            std::erase(candidates, cell);
            TakeBlockFrom(*cell);
        }
        // Called once, after the last of the cells has been cleared.
        BlockSpawnManager::Instance()->CheckFreedCells();
        co_await WaitForSeconds(kLiftTime + kPullTime);
        mon->anim->SetBool(Anim::kIsCasting, false);
    }

    // Needs a cell with a block on it and a free place in the ring. The block is fetched before
    // ClearCell, and the count rises only after both arrays have been indexed with it.
    void TakeBlockFrom(BoardCell& cell) {
        Block& block = *cell.placeBlock;
        block.SetEnemyBlock();
        takeBlockArr[curTakeBlockCount] = ForThisLife(block);
        TakeBlockMoveSequence(block, takeBlockProjectileArr[curTakeBlockCount]->Owner());
        cell.ClearCell();
        ++curTakeBlockCount;
        telegraph->MarkCell(cell, kLiftTime);
    }

    // Hurls the blocks one after another, each waiting for the one before to land, so five blocks
    // take 2.5 seconds.
    Routine ThrowingTakeBlocks() {
        curTakeBlockCount = 0;
        const std::vector<BoardCell*> cells = MakeRandomBoardCell(static_cast<int>(takeBlockArr.size()));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Handle<Block> block = takeBlockArr[i];
            // A block lost while held is passed over without a pause.
            if (!block) continue;
            MonsterProjectile& shot = *takeBlockProjectileArr[i];
            mon->anim->SetTrigger(Anim::kNormalAttack);
            // The damage is that of the stolen block, not of the phantom.
            shot.ShootMonsterProjectile(block->atkStatus.atkDamage);
            const Vec3 from = shot.Owner().Position();
            tween::Move(shot.Owner(), cells[i]->Position(), kThrowTime).SetEase(kFallEase);
            telegraph->MarkImpact(shot, {from, cells[i]->Position()}, kThrowTime, kFallEase);
            PlaySound(ShotSound(OwnAttribute()));
            co_await WaitForSeconds(kThrowTime);
            // Tested again because the block may have gone during the wait.
            if (block) DiscardBlock(*block);
        }
    }

    // The blocks belong to their pool, and must not be destroyed with the boss.
    void Die() override {
        for (const Handle<Block>& block : takeBlockArr) {
            if (block) DiscardBlock(*block);
        }
        ProjectileBoss::Die();
    }

    const PhantomPatternConfig& phantomPattConfig = Content().phantomPatternConfig;
    std::optional<ProjectilePattern> firstPowerPattern;
    std::vector<MonsterProjectile*> takeBlockProjectileArr;  // their objects are the hold points
    std::vector<Handle<Block>> takeBlockArr;
    // Also the index of the next place to fill.
    int curTakeBlockCount = 0;  // since the last throw
    int normalPatternCnt = 0;   // since the last take or throw
};

}  // namespace

void BuildPhantomBoss(Object& root, int monIndex) { BuildBoss<PhantomBoss>(root, monIndex); }

}  // namespace gridhold
