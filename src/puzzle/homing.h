#pragma once

#include "engine/physics/body.h"

namespace gridhold {

// One physics step of a homing shot: it flies on along its nose, which turns toward `aim` by at most `turn` degrees.
inline void SteerToward(Body& shot, Vec3 aim, float speed, float turn) {
    const Object& object = shot.Owner();
    shot.velocity = object.Forward() * speed;
    shot.MoveRotation(RotateTowards(object.Rotation(), LookRotation(aim - object.Position()), turn));
}

}  // namespace gridhold
