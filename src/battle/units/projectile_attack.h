// The base of the monsters' and the bosses' shots: a body with one visual for the flight and one for the burst.
#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace gridhold {

class Body;
class ParticleEffect;
class SphereCollider;

class ProjectileAttack : public Component {
public:
    Body* rigid = nullptr;
    SphereCollider* col = nullptr;
    ParticleEffect* attackEff = nullptr;
    ParticleEffect* explodeEff = nullptr;
    Object* projectileObj = nullptr;  // the flight visual
    Object* explodeObj = nullptr;     // holds the burst's visual, and is hidden until then

    float velocity = 0;
    float damage = 0;
    float damageRate = 1;
    float explodeDamageRate = 1;
    int att = 0;
    bool isMove = false;
    bool isExplode = false;

    // Takes over two objects that each carry a particle effect.
    void SetEffect(Object& flight, Object& explosion);
    // A scale above 1 enlarges the flight visual.
    void SetProjectile(float speed, float scale, bool explodes, int attNum, float rate, float exDamageRate);
    // Decides what the shot and its burst can meet.
    void SetGuidedProjectile(bool isFriend);

    void LookAtTarget(Vec3 targetPos) { Owner().LookAt(targetPos); }
    void LineMove();
    static constexpr Ease kArcEase = Ease::OutQuad;

    // An arc that rises `yValue` above the start. Run it on the shot; the move is a tween of the shot's object.
    Routine BezierMoveCoro(Vec3 targetPos, float yValue, float time);
    static std::vector<tween::BezierSegment> ArcTo(Vec3 start, Vec3 targetPos, float yValue);

protected:
    // The collider and the flight visual on, the burst hidden.
    void ShowFlight();
    // The other way round, and standing still.
    void ShowBurst();
};

// Gives a shot's object its body, its collider and the holder of its burst, and leaves it hidden.
void BuildProjectileParts(ProjectileAttack& shot, float radius);

}  // namespace gridhold
