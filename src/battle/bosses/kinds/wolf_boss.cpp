// The wolf takes no turns: it hunts on the board, biting one block after another, and now and then calls its pack. Its
// later forms open some hunts with a thunderclap, or with a smash that hurls the blocks around them away.
#include "battle/bosses/attacks/block_flight.h"
#include "battle/bosses/attacks/enemy_melee_atk_handler.h"
#include "battle/bosses/attacks/enemy_melee_attack.h"
#include "battle/bosses/attacks/explosion_attack.h"
#include "battle/bosses/attacks/telegraph.h"
#include "battle/bosses/boss_body.h"
#include "battle/bosses/kinds/kinds.h"
#include "engine/core/random.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "foundation/data/content.h"
#include "foundation/services/sound_manager.h"
#include "puzzle/blocks/block.h"
#include "puzzle/layers.h"

namespace gridhold {
namespace {

constexpr float kPreyMarkTime = 1.4f;
// From under its chest to beyond the distance at which a chase ends.
constexpr float kBiteFrom = -0.2f;
constexpr float kBiteTo = 1.7f;
constexpr float kBiteWidth = 0.3f;
const Vec3 kStrikePoint{0, 0.5f, 1.3f};

constexpr int kHowlSkill = 1;
constexpr int kSmashSkill = 2;
constexpr float kHowlDelay = 0.5f;
constexpr float kSmashDelay = 0.7f;
constexpr float kHowlTime = 1.1f;
constexpr float kSmashTime = 0.9f;

constexpr float kAirborneTime = 0.8f;
constexpr float kBlowTime = 1;

void BlowBlock(Block& block, Vec3 forward) {
    const float pitch = Random::Range(10.0f, 30.0f);
    // The range is lopsided, so blocks scatter more to one side of the wolf's forward direction
    // than to the other, 25 degrees off on average.
    const float yaw = Random::Range(-30.0f, 80.0f);
    const Vec3 way = Euler(pitch, yaw, 0) * forward * Random::Range(8.0f, 16.0f);
    // The block is captured by reference and discarded only when the toss completes, so nothing
    // else may destroy it before then.
    TossBlock(block, way, 0, kRight, 2, kBlowTime).SetEase(Ease::OutExpo).OnComplete([&block] { DiscardBlock(block); });
}

// Breaks the block, lifts it 1 to 3 units above its present height, then hands it to BlowBlock. It
// is discarded after 0.8 + 1 = 1.8 seconds. The direction is copied, so a later turn of the wolf
// does not change the throw.
void BlockAirborneSequnce(Block& block, Vec3 forward) {
    block.BreakBlock();
    tween::MoveY(block.Owner(), Random::Range(1.0f, 3.0f), kAirborneTime)
        .SetRelative()
        .SetEase(Ease::OutExpo)
        .OnComplete([&block, forward] { BlowBlock(block, forward); });
}

class WolfBoss : public BossEnemy {
public:
    EnemyMeleeAtkHandler* meleeAtkHandler = nullptr;
    ExplosionAttack* explosionAttack = nullptr;

private:
    void LoadPatternData() override {
        BossEnemy::LoadPatternData();
        wolfBossSummonPattern = LoadPowerSummon(0);
        std::vector<Action> strikes;
        // The thunder effect and the strikes are made together. StrikeCoro uses explodeEff without
        // a null test, so a strike must not be offered to a wolf that skipped this branch.
        if (bossType > BossClass::Rare) {
            Object& thunder = PoolParent().AddChild("Thunder").SetLocalScale(config_.explodeRange);
            explodeEff = &thunder.Add<ParticleEffect>("wolf_thunder", ParticleEffect::Start::WhenPlayed);
            strikes.emplace_back([this] { WolfExplodeAttack(); });
            // The order matters: powerPatternEndDelay in BuildWolfBoss lists its waits for the
            // howl first and the smash second.
            strikes.emplace_back([this] { WolfSmashAttack(); });
        }
        meleeAtkHandler->ReadyMeleeAttack(
            baseBossPatternData.fPatternID, [this] { WolfSummonPattern(); }, strikes);
        meleeAtkHandler->blockFound.Connect(*this, [this](const Block& prey) {
            telegraph->MarkCellAt(prey.Owner().Position(), kPreyMarkTime, Telegraph::Sign::Target);
        });
    }

    void StartMoveBoss() override {
        BossEnemy::StartMoveBoss();
        // Hands over the hunting routine where ProjectileBoss hands over BossPatternCoro, which is
        // how the wolf comes to fight without turns.
        MoveBossEnemy(-kWalkInDistance, kWalkInTime, meleeAtkHandler->StartEnemyMeleeAICoro());
    }

    void WolfSummonPattern() {
        if (wolfBossSummonPattern) StartRoutine(UnderlingMonsterSummonPattern(*wolfBossSummonPattern));
    }

    // The handler takes plain actions, so these only start a routine and return at once. The
    // handler learns how long a strike lasts from powerPatternEndDelay.
    void WolfExplodeAttack() { StartRoutine(ExplodeAttackCoro()); }
    void WolfSmashAttack() { StartRoutine(WolfSmashExplodeAttackCoro()); }

    // The wind-up and the thunder that both strikes share.
    Routine StrikeCoro(int skill, float delay) {
        PlaySkill(skill);
        // The mark lasts exactly as long as the wait, and the caller applies its effect right
        // after the thunder, so the warning ends as the strike lands.
        telegraph->MarkVolume(Volume::Sphere(explosionAttack->Owner().Position(), config_.explodeRange), delay);
        co_await WaitForSeconds(delay);
        explodeEff->Owner().SetPosition(explosionAttack->Owner().Position());
        explodeEff->Play();
        PlaySound(HitSound(OwnAttribute()));
    }

    Routine ExplodeAttackCoro() {
        co_await StrikeCoro(kHowlSkill, kHowlDelay);
        explosionAttack->ExplosionDamage(config_.explodeRange, Layer::kBlock, AttackDamage() * config_.damageRate,
                                         OwnAttribute());
    }

    Routine WolfSmashExplodeAttackCoro() {
        co_await StrikeCoro(kSmashSkill, kSmashDelay);
        // The smash deals no explosion damage; its whole effect is to throw blocks off the board.
        // The howl that follows is why its end delay is the sum of both times.
        WolfSmashExplodeAttack();
        PlaySkill(kHowlSkill);
    }

    void WolfSmashExplodeAttack() {
        for (const Collider* each : explosionAttack->FindExplodeCollider(config_.explodeRange, Layer::kBlock)) {
            // The component is dereferenced without a test, so each collider on the block layer
            // must belong to an object that has a Block.
            Block& block = *each->Owner().Get<Block>();
            // Blocks that are being matched or are already dead are left alone, so that this
            // attack does not break and discard them as well.
            if (block.blkState == Block::BlockState::Match || block.isDie) continue;
            BlockAirborneSequnce(block, Owner().Forward());
        }
    }

    void Die() override {
        // A bite may be under way at death, so it is ended before the base class takes over.
        meleeAtkHandler->meleeAttack->EndMeleeAttack();
        BossEnemy::Die();
    }

    const WolfPatternConfig& config_ = Content().wolfPatternConfig;
    std::optional<BossSummonPatternData> wolfBossSummonPattern;
    // Stays null for bosses up to Rare, which have no strikes.
    ParticleEffect* explodeEff = nullptr;
};

}  // namespace

void BuildWolfBoss(Object& root, int monIndex) {
    auto& wolf = BuildBoss<WolfBoss, Monster, EnemyMeleeAtkHandler>(root, monIndex,
                                                                    {{.seconds = kHowlTime}, {.seconds = kSmashTime}});
    wolf.runeRing->Owner().SetActive(false);  // On the board it would read as a warning.
    // One point, 1.3 ahead of the wolf, serves as the centre of the blast, the centre of its
    // detection and the place of the bite effect. Moving it shifts all three.
    Object& strikePoint = root.AddChild("StrikePoint").SetLocalPosition(kStrikePoint);
    wolf.explosionAttack = &strikePoint.Add<ExplosionAttack>();

    // LoadPatternData and Die dereference these pointers, so they have to be set before the
    // pattern data is loaded.
    EnemyMeleeAtkHandler& hunt = *(wolf.meleeAtkHandler = root.GetInChildren<EnemyMeleeAtkHandler>());
    hunt.detectColCenter = &strikePoint;
    // Seconds for each strike, in the order in which LoadPatternData adds them: 1.1 for the howl,
    // and 0.9 + 1.1 = 2 for the smash with its closing howl.
    hunt.powerPatternEndDelay = {kHowlTime, kSmashTime + kHowlTime};
    hunt.meleeAttack = &root.AddChild("Bite").Add<EnemyMeleeAttack>(kBiteWidth, kBiteFrom, kBiteTo);
    hunt.meleeAttack->effect = &strikePoint.Add<ParticleEffect>("wolf_bite", ParticleEffect::Start::WhenPlayed);
}

}  // namespace gridhold
