// Colliders find overlaps and never push. Who meets whom is decided by their objects' layers (Physics::LetMeet).
// One that is created, switched on, moved or resized into an overlap gets an enter at the next step; switching it off
// forgets its pairs without an exit, even when it is on again within the frame.
#pragma once

#include "engine/physics/shapes.h"
#include "engine/scene/object.h"

namespace gridhold {

class Collider : public Component {
public:
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    bool HasTag(std::string_view tag) const { return Owner().tag == tag; }

    const Volume& WorldVolume() const;

protected:
    explicit Collider(Vec3 center) : center_(center) {}

    void Reshaped() { revision_.reset(); }

private:
    friend class Physics;

    virtual Volume Place() const = 0;
    void OnEnable() override;
    void OnDisable() override { serial_ = 0; }

    Vec3 center_;
    std::uint32_t serial_ = 0;  // new each time that it is switched on, and 0 while it is off
    mutable Volume volume_;
    mutable std::optional<std::uint32_t> revision_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = Vec3{0}) : Collider(center), size_(size) {}

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

private:
    Volume Place() const override;

    Vec3 size_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3{0}) : Collider(center), radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    Volume Place() const override;

    float radius_;
};

}  // namespace gridhold
