/*
 * Holds what all shots share: their parts, their two visuals and their ways of moving.
 * BuildProjectileParts comes first, then SetEffect hangs the visuals on the shot, and
 * SetProjectile sets its figures. ShowFlight and ShowBurst switch between the two looks, and
 * isMove, which they set, also tells a running BezierMoveCoro whether to go on.
 */
#include "battle/units/projectile_attack.h"

#include "engine/core/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "puzzle/layers.h"

namespace gridhold {
namespace {

// Position and rotation are cleared so that the visual sits right on its new parent; its scale is
// left as it was.
ParticleEffect* Adopt(Object& parent, Object& visual) {
    visual.SetParent(parent, Object::Keep::Local);
    visual.SetLocalPosition(Vec3{0}).SetLocalRotation(kNoRotation).SetActive(true);
    return visual.Get<ParticleEffect>();
}

}  // namespace

void BuildProjectileParts(ProjectileAttack& shot, float radius) {
    Object& root = shot.Owner();
    root.SetActive(false);
    shot.rigid = &root.Add<Body>();
    shot.col = &root.Add<SphereCollider>(radius);
    shot.explodeObj = &root.AddChild("Burst");
    shot.explodeObj->SetActive(false);
}

void ProjectileAttack::SetEffect(Object& flight, Object& explosion) {
    projectileObj = &flight;
    attackEff = Adopt(Owner(), flight);
    flight.SetSiblingIndex(0);
    // The visual itself is active but stays unseen while its holder, explodeObj, is hidden.
    explodeEff = Adopt(*explodeObj, explosion);
}

void ProjectileAttack::SetProjectile(float speed, float scale, bool explodes, int attNum, float rate,
                                     float exDamageRate) {
    velocity = speed;
    isExplode = explodes;
    att = attNum;
    damageRate = rate;
    explodeDamageRate = exDamageRate;
    // Works only after SetEffect. A scale of 1 or less leaves the visual at the size it has.
    if (scale > 1 && projectileObj) projectileObj->SetLocalScale(scale);
}

void ProjectileAttack::SetGuidedProjectile(bool isFriend) {
    Owner().layer = explodeObj->layer = isFriend ? Layer::kFriendlyShot : Layer::kEnemyShot;
}

// Flies where the shot faces, so it has to be turned, as by LookAtTarget, beforehand.
void ProjectileAttack::LineMove() { rigid->velocity = Owner().Forward() * velocity; }

void ProjectileAttack::ShowFlight() {
    isMove = true;
    col->SetEnabled(true);
    explodeObj->SetActive(false);
    // A shot may have no visuals, hence the tests here and in ShowBurst.
    if (projectileObj) projectileObj->SetActive(true);
    // Again from here, or its trail would reach back to where the shot was when it was shown.
    if (attackEff) attackEff->Play();
}

void ProjectileAttack::ShowBurst() {
    isMove = false;
    rigid->velocity = Vec3{0};
    col->SetEnabled(false);
    explodeObj->SetActive(true);
    if (projectileObj) projectileObj->SetActive(false);
}

std::vector<tween::BezierSegment> ProjectileAttack::ArcTo(Vec3 start, Vec3 targetPos, float yValue) {
    // The difference in height is dropped, so the top is measured from the start alone. From (0,
    // 0, 0) to (8, 0, 0) with a rise of 3, the top is (4, 3, 0) and the handle (2, 0, 0). The
    // controls beside the top are then (2, 3, 0) and (6, 3, 0), which makes the arc level there.
    const Vec3 level = (targetPos - start) * Vec3(1, 0, 1);
    const Vec3 top = start + level / 2.0f + kUp * yValue;
    const Vec3 handle = level / 4.0f;
    Log::Debug("mag{} secondPos({}, {}, {})", glm::length(handle), top.x, top.y, top.z);
    return {{start, top - handle, top}, {top + handle, targetPos, targetPos}};
}

Routine ProjectileAttack::BezierMoveCoro(Vec3 targetPos, float yValue, float time) {
    const Vec3 start = Owner().Position();
    const Tween flight = tween::BezierPath(Owner(), ArcTo(start, targetPos, yValue), time).SetEase(kArcEase);
    // ShowFlight must have set isMove, or the loop ends before its first step.
    for (Vec3 previous = start; isMove && flight.IsPlaying();) {
        co_await EndOfFrame();
        const Vec3 moved = Owner().Position() - std::exchange(previous, Owner().Position());
        // isMove is tested again as the shot may have burst during the wait, and a step of zero
        // gives no direction to face.
        if (isMove && moved != Vec3{0}) Owner().SetRotation(LookRotation(moved));
    }
    // After a burst the tween would otherwise carry the shot on to its target.
    flight.Kill();
}

}  // namespace gridhold
