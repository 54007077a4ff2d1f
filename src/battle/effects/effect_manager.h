// The stage's source of visual effects. What plays often is pooled by id, in one table for all three families of ids;
// the visuals of shots, obstacles and breaths are made for an owner who keeps them. Every effect is handed out hidden,
// with a particle effect on its own object that plays when it is shown.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "battle/effects/effect_ids.h"
#include "engine/scene/object.h"

namespace gridhold {

class GuidedProjectile;
class MonsterProjectile;
class ParticleEffect;

// On every pooled effect.
class EffectPool : public Component {
public:
    ParticleEffect* effect = nullptr;
    int effectID = 0;
    bool isActive = false;

    void PlayEffect();
    // Returning it twice is harmless.
    void ReturnEffect();
};

class EffectManager : public Single<EffectManager> {
public:
    enum class EffectType { GoldEffect, DustEffect, MatchHit, MeleeHit, Breach };

    Object* effectParent = nullptr;  // at the origin

    void PlayEffect(Vec3 sPos, EffectType effectType, float playTime);
    void PlayDefenceEffect(Vec3 sPos, int type, float playTime);
    // A coin that hops out of a kill and later flies to the gold counter.
    void MoveGoldEffect(Vec3 sPos);

    // The caller places it, calls PlayEffect and later ReturnEffect on it.
    EffectPool& GetEffect(EffectType effectType);
    EffectPool& GetDefenceEffect(int type);
    EffectPool& GetMonsterEffect(int type);
    // Both take back an effect of any family; the second, from wherever it has been attached.
    void ReturnEffect(EffectPool& effect);
    void ReturnDefenceEffect(EffectPool& effect);

    GuidedProjectile& GetMonsterGuidedProjectile(int projectileID, int hitID, Object& parent);
    MonsterProjectile& MakeMonsterProjectileByID(int id, int att, Object& parent);
    // Only the look: the caller adds the behaviour.
    Object& GetEnemyObstacleByID(int id, Object& parent);
    Object& InstantiateMonsterEffect(int id);

private:
    // The oldest idle effect of that id, if any.
    EffectPool* TakeIdle(int id);
    EffectPool& MakePooled(int id, const std::string& name);
    static Routine PlayCoro(EffectPool* effect, Vec3 position, float seconds);

    std::map<int, std::deque<EffectPool*>> effectObjectPool;
};

using EffectType = EffectManager::EffectType;

}  // namespace gridhold
