// The flight of the shots that home in on a target.
#pragma once

#include "engine/physics/body.h"

namespace gridhold {

inline void LaunchUpward(Body& shot, float speed) {
    shot.Owner().SetRotation(Euler(-90, 0, 0));
    shot.velocity = kUp * speed;
}

// One physics step of a homing shot: it flies on along its nose, which turns toward `aim` by at most `turn` degrees.
inline void SteerToward(Body& shot, Vec3 aim, float speed, float turn) {
    const Object& object = shot.Owner();
    shot.velocity = object.Forward() * speed;
    shot.MoveRotation(RotateTowards(object.Rotation(), LookRotation(aim - object.Position()), turn));
}

}  // namespace gridhold
