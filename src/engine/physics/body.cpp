/*
 * Turns the forces, velocity and requested destination gathered since the last step into a single
 * displacement of the object whenever Physics calls Integrate.
 */
#include "engine/physics/body.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace gridhold {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

void Body::OnEnable() { Physics::Get().Enlist(*this); }

void Body::OnDisable() {
    velocity = force_ = lastMove_ = Vec3{0};
    destination_.reset();
}

void Body::Integrate() {
    if (useGravity) force_.y -= kGravity;
    velocity += std::exchange(force_, Vec3{0}) * Time::kStep;
    lastMove_ = velocity * Time::kStep;
    // Velocity still adds to a requested move: going from 3 to 5 with 0.1 of velocity ends at 5.1.
    if (destination_) lastMove_ += *std::exchange(destination_, std::nullopt) - Owner().Position();
    if (lastMove_ == Vec3{0}) return;
    lastArrival_ = Owner().SetPosition(Owner().Position() + lastMove_).LocalPosition();
}

}  // namespace gridhold
