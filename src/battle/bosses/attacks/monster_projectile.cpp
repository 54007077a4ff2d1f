/*
 * Sends out a boss's shot, turns its contacts into direct hits or an explosion, and gives the
 * object back through a callback. BuildMonsterProjectile puts the parts together,
 * SetMonsterProjectile loads a pattern into them, and ShootMonsterProjectile then sets the damage
 * and starts the flight. Most contacts are judged by isMove: while it is set the shot itself has
 * struck, and once it is cleared a unit is taken to be hit by the explosion.
 */
#include "battle/bosses/attacks/monster_projectile.h"

#include "battle/bosses/attacks/explosion_attack.h"
#include "battle/effects/effect_manager.h"
#include "battle/player_manager.h"
#include "battle/units/enemy.h"
#include "battle/units/monster_attack_handler.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/physics.h"
#include "foundation/services/sound_manager.h"
#include "foundation/services/utils.h"
#include "puzzle/board/board_utils.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/layers.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

constexpr float kRadiusPerScale = 0.45f;
constexpr float kExplosionOpenTime = 0.1f;
constexpr float kBlastTime = 1.5f;
constexpr float kHitEffectTime = 1;
constexpr int kFirstBackRow = 4;

constexpr float kShakeTime = 1;
constexpr float kShakeStrength = 3;
constexpr int kShakeVibrato = 10;

bool IsUnit(const Collider& other) {
    return other.HasTag(Tag::kBlock) || other.HasTag(Tag::kBlockSpawner) || other.HasTag(Tag::kFriend) ||
           other.HasTag(Tag::kEnemy);
}

}  // namespace

void MonsterProjectile::SetMonsterProjectile(const ProjectilePattern& pattern, int attNum, bool isFriend,
                                             ReturnCallBack giveBack) {
    returnCallBack = std::move(giveBack);
    returnID = pattern.patternID;
    type = static_cast<ProjectileType>(pattern.projectileType);
    targetType = static_cast<TargetType>(pattern.targetType);
    moveType = pattern.moveType;
    SetProjectile(pattern.projectileVelocity, pattern.projectileScale, pattern.isExplode, attNum, pattern.damageRate,
                  pattern.exDamageRate);
    explodeScaleValue = pattern.explodeScale;
    explodeEff->Owner().SetLocalScale(explodeScaleValue);
    // A projectileScale of 2 gives a radius of 0.9, by the same ratio that BuildMonsterProjectile
    // passes to the parts.
    col->SetRadius(pattern.projectileScale * kRadiusPerScale);
    SetGuidedProjectile(isFriend);
}

void MonsterProjectile::ShootMonsterProjectile(float attackDamage) {
    damage = damageRate * attackDamage;
    if (targetType == TargetType::RandomDirection) {
        Utils::RotateTargetDirectionExceptionXAxis(Owner(), FindRandomDirection());
    }
    if (moveType == 0) LineMove();
    StartMove();
}

Vec3 MonsterProjectile::FindRandomDirection() { return Utils::FindRandomBlockPosition(); }

Vec3 MonsterProjectile::FindRandomBackTarget() {
    return Utils::FindBlockRowCondition(kFirstBackRow, PuzzleManager::totalRow - 1);
}

Vec3 MonsterProjectile::FindBlockTargetPosition() { return Enemy::FindBlockTargetPosition(); }

// The explosion's volume reports here too, which is why most of these ask whether the shot is still moving.
void MonsterProjectile::OnContactEnter(Collider& other) {
    if (IsUnit(other)) {
        HitUnit(other);
    } else if (other.HasTag(Tag::kUser)) {
        HitPlayer();
    } else if (other.HasTag(Tag::kGround) || other.HasTag(Tag::kBoardCell)) {
        Explode();
    } else if (other.HasTag(Tag::kEffectWall) && isMove) {
        // The explosion can touch the wall as well. Without the test for isMove that would return
        // the shot in the middle of ExplodeCoro, which then returns it again.
        ReturnObject();
    }
}

void MonsterProjectile::HitUnit(const Collider& other) {
    const Handle<IDamage> target = TargetOf(other);
    // Noted before Explode, which can clear isMove; read afterwards, a direct hit would pass for
    // one by the explosion.
    const bool isDirect = isMove;
    Explode();
    // A shot that explodes leaves even the one it struck to its explosion.
    const bool leftToExplosion = isDirect && isExplode && type == ProjectileType::Normal;
    // With an attack damage of 100, a damageRate of 1.5 and an explodeDamageRate of 0.5, a direct
    // hit deals 150 and the explosion 75.
    if (target && !leftToExplosion) target->OnDamaged(isDirect ? damage : explodeDamageRate * damage, att, false);
    EffectManager::Instance()->PlayDefenceEffect(Owner().Position(), EffectId::Hit(att), kHitEffectTime);
    PlaySound(HitSound(att));
}

void MonsterProjectile::HitPlayer() {
    Explode();
    PlayerManager::Instance()->OnDamagedPlayer(damage);
    PuzzleUIManager::Instance()->ShakeCamera(kShakeTime, kShakeStrength, kShakeVibrato);
}

void MonsterProjectile::Explode() {
    // Once isMove is cleared, further contacts start no second explosion. A shot of another type
    // is not stopped here, so it flies on and deals its direct damage to the next unit too.
    if (type == ProjectileType::Normal && isMove) StartRoutine(ExplodeCoro());
}

Routine MonsterProjectile::ExplodeCoro() {
    isMove = false;
    // Stops a flight that runs as a tween, so that the burst stays where the shot struck.
    tween::Kill(Owner());
    ShowBurst();
    if (isExplode) explosion->SetExplodeAttack(explodeScaleValue);
    // The volume is open for 0.1 s, but the object stays 1.5 s longer for the blast to play out,
    // so it goes back 1.6 s after the impact.
    co_await WaitForSeconds(kExplosionOpenTime);
    explosion->StopExplodeAttack();
    co_await WaitForSeconds(kBlastTime);
    ReturnObject();
}

void MonsterProjectile::ReturnObject() {
    // A shot that meets the wall comes straight here, still in flight, so the movement is ended
    // here as well. The callback follows the reset, because its receiver may use the object again.
    isMove = false;
    rigid->velocity = Vec3{0};
    col->SetEnabled(false);
    explodeObj->SetActive(false);
    if (returnCallBack) returnCallBack(returnID, Owner());
}

void BuildMonsterProjectile(Object& root) {
    auto& shot = root.Add<MonsterProjectile>();
    // Has to come before the next line, since the explosion is added to the explodeObj that this
    // sets.
    BuildProjectileParts(shot, kRadiusPerScale);
    shot.explosion = &shot.explodeObj->Add<ExplosionAttack>();
}

}  // namespace gridhold
