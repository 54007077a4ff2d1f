/*
 * Supplies visual effects in two ways. Pooled ones are taken from the idle queue of their id, or
 * made when it is empty, and go back to that queue through ReturnEffect. The visuals of shots and
 * obstacles are built anew under the given parent and never enter the pool. PlayEffect and
 * PlayDefenceEffect run the whole cycle for a caller, from placing the effect to its return after
 * a time.
 */
#include "battle/effects/effect_manager.h"

#include "battle/bosses/attacks/monster_projectile.h"
#include "battle/effects/drop_effect.h"
#include "battle/units/guided_projectile.h"
#include "engine/core/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/body.h"
#include "foundation/data/content.h"
#include "foundation/services/object_pool_manager.h"

namespace gridhold {
namespace {

// By EffectType.
constexpr std::array effectList{"coin", "dust", "match_hit", "melee_hit", "breach"};

// An unknown id is logged, and the empty name still goes on to the caller.
const std::string& NameIn(const EffectConfig& config, int id) {
    const std::string& name = config.GetEffect(id);
    if (name.empty()) Log::Error("No effect configuration has the id {}", id);
    return name;
}

const std::string& MonsterEffectName(int id) { return NameIn(Content().monsterEffectConfig, id); }

Object& MakeVisual(const std::string& name, Object& parent) {
    Object& visual = parent.AddChild(name);
    // Hidden before the particle effect is added, so that it does not play while it is being made.
    visual.SetActive(false);
    visual.Add<ParticleEffect>(name);
    return visual;
}

// `build` must put a Shot on the object, as it is fetched and dereferenced at once.
template <class Shot>
Shot& MakeShot(const Template& build, const std::string& flight, const std::string& burst, Object& parent) {
    Object& object = parent.AddChild("Shot", build);
    Shot& shot = *object.Get<Shot>();
    Object& flightVisual = MakeVisual(flight, object);
    shot.SetEffect(flightVisual, MakeVisual(burst, object));
    return shot;
}

}  // namespace

void EffectPool::PlayEffect() {
    isActive = true;
    Owner().SetActive(true);
    effect->Play();
}

void EffectPool::ReturnEffect() {
    // A second return would queue the effect twice, and two callers could then be handed the same
    // object. The way back also undoes any attachment, whichever family the effect is of.
    if (isActive) EffectManager::Instance()->ReturnDefenceEffect(*this);
}

// ---- Pooled effects

EffectPool* EffectManager::TakeIdle(int id) { return ObjectPoolManager::GetPooledObject(effectObjectPool[id]); }

EffectPool& EffectManager::MakePooled(int id, const std::string& name) {
    Object& object = MakeVisual(name, *effectParent);
    EffectPool& pooled = object.Add<EffectPool>();
    pooled.effect = object.Get<ParticleEffect>();
    // ReturnEffect finds the queue by this id, so it must be the one under which the effect is
    // asked for.
    pooled.effectID = id;
    return pooled;
}

EffectPool& EffectManager::GetEffect(EffectType effectType) {
    // The enum's value is both the pool id and the index into effectList, so the two must keep the
    // same order.
    const int id = static_cast<int>(effectType);
    if (EffectPool* idle = TakeIdle(id)) return *idle;
    EffectPool& made = MakePooled(id, effectList[id]);
    // The body comes first because DropEffect holds a reference to it. A reused coin still has
    // both, which lets MoveGoldEffect fetch its DropEffect without a check.
    if (effectType == EffectType::GoldEffect) made.Owner().Add<DropEffect>(made.Owner().Add<Body>());
    return made;
}

EffectPool& EffectManager::GetDefenceEffect(int type) {
    EffectPool* idle = TakeIdle(type);
    return idle ? *idle : MakePooled(type, NameIn(Content().defenceEffectConfig, type));
}

EffectPool& EffectManager::GetMonsterEffect(int type) {
    EffectPool* idle = TakeIdle(type);
    return idle ? *idle : MakePooled(type, MonsterEffectName(type));
}

void EffectManager::ReturnEffect(EffectPool& effect) {
    effect.isActive = false;
    effect.Owner().Recycle();
    effect.Owner().SetActive(false);
    effectObjectPool[effect.effectID].push_back(&effect);
}

void EffectManager::ReturnDefenceEffect(EffectPool& effect) {
    // ReturnEffect hides the effect first, so the move back to effectParent is not seen.
    ReturnEffect(effect);
    Object& object = effect.Owner();
    object.SetParent(*effectParent, Object::Keep::Local);
    // PlayCoro sets only the position, so a turn or scale left by the last user would show in the
    // next playing.
    object.SetLocalPosition(Vec3{0}).SetLocalRotation(kNoRotation).SetLocalScale(1);
}

Routine EffectManager::PlayCoro(EffectPool* effect, Vec3 position, float seconds) {
    // A local position does as a world position here, since effectParent is at the origin.
    effect->Owner().SetLocalPosition(position);
    effect->PlayEffect();
    co_await WaitForSeconds(seconds);
    effect->ReturnEffect();
}

void EffectManager::PlayEffect(Vec3 sPos, EffectType effectType, float playTime) {
    StartRoutine(PlayCoro(&GetEffect(effectType), sPos, playTime));
}

void EffectManager::PlayDefenceEffect(Vec3 sPos, int type, float playTime) {
    StartRoutine(PlayCoro(&GetDefenceEffect(type), sPos, playTime));
}

// No play time is needed: the coin's own routine returns it once it has reached the counter.
void EffectManager::MoveGoldEffect(Vec3 sPos) {
    EffectPool& coin = GetEffect(EffectType::GoldEffect);
    coin.Owner().SetLocalPosition(sPos);
    coin.PlayEffect();
    coin.Owner().Get<DropEffect>()->MoveGoldEffect();
}

// ---- Visuals that their owners keep

GuidedProjectile& EffectManager::GetMonsterGuidedProjectile(int projectileID, int hitID, Object& parent) {
    return MakeShot<GuidedProjectile>(BuildGuidedProjectile, MonsterEffectName(projectileID), MonsterEffectName(hitID),
                                      parent);
}

MonsterProjectile& EffectManager::MakeMonsterProjectileByID(int id, int att, Object& parent) {
    // Id 1000 with att 2 takes the shared monster effects 102 and 202. Id 3001 takes its own
    // effect and the "_blast" of the same name, and `att` plays no part.
    const bool isPlain = id <= EffectId::kLastPlainBossShot;
    const std::string& flight = MonsterEffectName(isPlain ? EffectId::MonsterShot(att) : id);
    const std::string burst = isPlain ? MonsterEffectName(EffectId::MonsterHit(att)) : flight + "_blast";
    return MakeShot<MonsterProjectile>(BuildMonsterProjectile, flight, burst, parent);
}

Object& EffectManager::GetEnemyObstacleByID(int id, Object& parent) {
    return MakeVisual(MonsterEffectName(id), parent);
}

Object& EffectManager::InstantiateMonsterEffect(int id) { return MakeVisual(MonsterEffectName(id), Owner()); }

}  // namespace gridhold
