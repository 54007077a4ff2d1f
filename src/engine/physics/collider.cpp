/*
 * Caches each collider's world-space volume and rebuilds it on demand, once the object's revision
 * differs or a setter has dropped the cached one.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace gridhold {

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    Reshaped();
}

const Volume& Collider::WorldVolume() const {
    // An empty revision_ equals no number, so Reshaped forces a rebuild even when the object has
    // not changed.
    if (const std::uint32_t revision = Owner().Revision(); revision_ != revision) {
        revision_ = revision;
        volume_ = Place();
    }
    return volume_;
}

void Collider::OnEnable() { Physics::Get().Enlist(*this); }

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    Reshaped();
}

Volume BoxCollider::Place() const {
    return Volume::Box(Owner().ToWorld(Center()), glm::abs(size_ * Owner().Scale()) * 0.5f, Owner().Rotation());
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Reshaped();
}

Volume SphereCollider::Place() const {
    // The largest scale counts, without its sign: radius 0.5 at scale (1, -3, 2) becomes 1.5.
    const Vec3 scale = glm::abs(Owner().Scale());
    return Volume::Sphere(Owner().ToWorld(Center()), radius_ * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace gridhold
