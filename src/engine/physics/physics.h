// Trigger physics: bodies move, overlaps are found, and then the contacts are delivered, in the order in which the
// colliders were switched on, skipping whatever has been hidden meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace gridhold {

using LayerMask = std::uint32_t;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

struct RayHit {
    Collider* collider;
    Vec3 point;
    float distance;
};

class Physics : public Service<Physics> {
public:
    static constexpr int kLayerCount = 32;

    // No layers meet until they are told to.
    static void LetMeet(int layer, std::initializer_list<int> others);

    // Queries see every live collider of the layers asked for, where it stands now.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);
    static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers);

    // For the frame loop: runs the steps that this much more game time has made due.
    void Advance(float seconds);
    void Step();
    // For the host: calls `draw` with every moving body between its last two places.
    void WithBodiesInterpolated(const Action& draw);

private:
    friend class Body;
    friend class Collider;

    // One stretch of a collider being on.
    struct Presence {
        Handle<Collider> collider;
        std::uint32_t serial;

        Collider* Get() const { return collider && collider->serial_ == serial ? collider.Get() : nullptr; }
    };

    struct Pair {
        Presence first;
        Presence second;

        std::uint64_t Key() const { return std::uint64_t{first.serial} << 32 | second.serial; }
    };

    // The live colliders of one layer; the bounds lie side by side for the inner loop.
    struct Layer {
        std::vector<Bounds> bounds;
        std::vector<const Presence*> members;
    };

    void Enlist(Collider& collider);
    void Enlist(Body& body);
    void MoveBodies();
    void SortIntoLayers();
    void FindPairs(const Layer& a, const Layer& b);
    void DeliverContacts();
    static void Deliver(const Presence& to, const Presence& other, void (Component::*event)(Collider&));
    std::vector<Collider*> Overlapping(const Volume& volume, LayerMask layers) const;

    std::array<LayerMask, kLayerCount> meets_{};
    std::array<Layer, kLayerCount> layers_;
    std::vector<Presence> colliders_;
    std::vector<Handle<Body>> bodies_;
    std::vector<Pair> pairs_;
    std::vector<Pair> earlierPairs_;
    std::uint32_t lastSerial_ = 0;
    double unsteppedTime_ = 0;
};

}  // namespace gridhold
