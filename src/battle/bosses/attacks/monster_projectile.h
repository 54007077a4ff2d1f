// A boss's shot. It flies straight or is moved by a tween, and acts on the tags of what it meets: a Normal one bursts
// once at its first contact, a piercing one hurts all in its way until a wall. Each goes back to its pool once.
#pragma once

#include <functional>
#include <string>

#include "battle/bosses/boss_patterns.h"
#include "battle/units/projectile_attack.h"

namespace gridhold {

class ExplosionAttack;

class MonsterProjectile : public ProjectileAttack {
public:
    enum class ProjectileType { Normal, Penetration };
    enum class TargetType { BlockDirection = 10, RandomDirection, PositionTargeting };
    using ReturnCallBack = std::function<void(const std::string& id, Object& shot)>;

    ProjectileType type = ProjectileType::Normal;
    TargetType targetType = TargetType::BlockDirection;
    int moveType = 0;  // 0 flies straight; otherwise the boss moves it
    ExplosionAttack* explosion = nullptr;

    // Once, when it is made.
    void SetMonsterProjectile(const ProjectilePattern& pattern, int attNum, bool isFriend, ReturnCallBack giveBack);
    void ShootMonsterProjectile(float attackDamage);
    void StartMove() { ShowFlight(); }
    void Explode();
    void ReturnObject();
    // Of the volume that its burst opens; 0 when it opens none.
    float BlastRadius() const { return isExplode && type == ProjectileType::Normal ? explodeScaleValue / 2 : 0; }

    // Places of random cells: any, and one of the four rows nearest the player.
    static Vec3 FindRandomDirection();
    static Vec3 FindRandomBackTarget();
    static Vec3 FindBlockTargetPosition();

private:
    void OnContactEnter(Collider& other) override;
    void HitUnit(const Collider& other);
    void HitPlayer();
    Routine ExplodeCoro();

    ReturnCallBack returnCallBack;
    std::string returnID;
    float explodeScaleValue = 1;
};

void BuildMonsterProjectile(Object& root);

}  // namespace gridhold
