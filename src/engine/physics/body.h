// A body moves its object at every physics step, and its object hears the contacts of the colliders below it. It has
// a mass of 1, and it stops when it is hidden.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace gridhold {

class Body : public Component {
public:
    Vec3 velocity{0};  // in world space, whatever the parent does
    bool useGravity = false;

    // Acts for the length of the next step.
    void AddForce(Vec3 force) { force_ += force; }
    // Takes effect in the next step, and is drawn as smoothly as a velocity.
    void MovePosition(Vec3 position) { destination_ = position; }
    void MoveRotation(Quat rotation) { Owner().SetRotation(rotation); }

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    void Integrate();

    Vec3 force_{0};
    std::optional<Vec3> destination_;
    Vec3 lastMove_{0};
    Vec3 lastArrival_{0};  // local; anywhere else means that the object has been put there since
    bool listed_ = false;
};

}  // namespace gridhold
