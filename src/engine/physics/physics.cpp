/*
 * Runs the game in fixed steps and finds which colliders overlap. Advance splits frame time into
 * steps; each step moves the bodies, sorts the live colliders by layer, gathers the overlapping
 * pairs and compares them with the previous step's to tell who entered and who left. Pairs are
 * keyed by serials handed out at enlistment, so a collider switched off and on again counts as a
 * new one. Queries bypass the steps and scan the enlisted colliders directly.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace gridhold {
namespace {

// Calls `visit` for each element of `all` whose key `others` lacks. Both are sorted by key.
void ForEachMissing(const auto& all, const auto& others, auto visit) {
    // One walk through both lists suffices because the keys ascend: with 2, 5, 9 against 2, 9,
    // only 5 is visited.
    auto other = others.begin();
    for (const auto& each : all) {
        while (other != others.end() && other->Key() < each.Key()) ++other;
        if (other == others.end() || other->Key() != each.Key()) visit(each);
    }
}

}  // namespace

void Physics::LetMeet(int layer, std::initializer_list<int> others) {
    for (const int other : others) {
        // Step asks the lower layer only, but SortIntoLayers skips a layer whose own mask is
        // empty, so both need the bit.
        Get().meets_[layer] |= MaskOf(other);
        Get().meets_[other] |= MaskOf(layer);
    }
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (const Presence& presence : Get().colliders_) {
        Collider* collider = presence.Get();
        if (!collider || !(layers & MaskOf(collider->Owner().layer))) continue;
        const std::optional<float> distance = collider->WorldVolume().Intersect(ray);
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance)) {
            nearest = RayHit{collider, ray.At(*distance), *distance};
        }
    }
    return nearest;
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers) {
    return Get().Overlapping(Volume::Box(center, halfSize, rotation), layers);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Get().Overlapping(Volume::Sphere(center, radius), layers);
}

std::vector<Collider*> Physics::Overlapping(const Volume& volume, LayerMask layers) const {
    std::vector<Collider*> found;
    for (const Presence& presence : colliders_) {
        Collider* collider = presence.Get();
        if (collider && (layers & MaskOf(collider->Owner().layer)) && collider->WorldVolume().Overlaps(volume)) {
            found.push_back(collider);
        }
    }
    return found;
}

void Physics::Enlist(Collider& collider) {
    // Presences made earlier carry an older serial and stop resolving, so their pairs vanish
    // without an exit.
    collider.serial_ = ++lastSerial_;
    colliders_.push_back({collider, collider.serial_});
}

void Physics::Enlist(Body& body) {
    if (!std::exchange(body.listed_, true)) bodies_.emplace_back(body);
}

void Physics::Advance(float seconds) {
    // What is left over stays for the next call: 2.5 steps of time run two and keep half a step.
    for (unsteppedTime_ += seconds; unsteppedTime_ >= Time::kStep; unsteppedTime_ -= Time::kStep) Step();
}

void Physics::Step() {
    World::Get().RunStarts();
    World::Get().RunSteps();
    MoveBodies();

    SortIntoLayers();
    std::swap(pairs_, earlierPairs_);
    pairs_.clear();
    for (int a = 0; a < kLayerCount; ++a) {
        for (int b = a; b < kLayerCount && !layers_[a].members.empty(); ++b) {
            if (meets_[a] & MaskOf(b)) FindPairs(layers_[a], layers_[b]);
        }
    }
    // DeliverContacts walks both lists by ascending key, and this list serves again as the earlier
    // one in the next step.
    std::ranges::sort(pairs_, {}, [](const Pair& pair) { return pair.Key(); });
    DeliverContacts();

    Scheduler::Get().RunStep();
}

void Physics::MoveBodies() {
    // The flag is cleared as a hidden body leaves the list, so that Enlist can add it again
    // without listing it twice.
    std::erase_if(bodies_, [](const Handle<Body>& body) { return !body || !(body->listed_ = body->IsLive()); });
    for (const Handle<Body>& body : bodies_) body->Integrate();
}

void Physics::SortIntoLayers() {
    std::erase_if(colliders_, [](const Presence& presence) { return !presence.Get(); });
    for (Layer& layer : layers_) {
        layer.bounds.clear();
        layer.members.clear();
    }
    for (const Presence& presence : colliders_) {
        const Collider& collider = *presence.collider;
        const int index = collider.Owner().layer;
        if (!meets_[index]) continue;
        // WorldVolume also refreshes volume_, which FindPairs then reads directly.
        layers_[index].bounds.push_back(collider.WorldVolume().bounds);
        // Points into colliders_, so that list must not grow until FindPairs is done; pairs hold
        // copies, which lets handlers enlist more.
        layers_[index].members.push_back(&presence);
    }
}

void Physics::FindPairs(const Layer& a, const Layer& b) {
    for (std::size_t i = 0; i < a.bounds.size(); ++i) {
        const Bounds bounds = a.bounds[i];
        for (std::size_t j = &a == &b ? i + 1 : 0, count = b.bounds.size(); j < count; ++j) {
            if (!bounds.Overlaps(b.bounds[j])) continue;
            const Presence& one = *a.members[i];
            const Presence& other = *b.members[j];
            if (!one.collider->volume_.Overlaps(other.collider->volume_)) continue;
            // The lower serial goes first, so the same two colliders give the same key whichever
            // layer held them.
            pairs_.push_back(one.serial < other.serial ? Pair{one, other} : Pair{other, one});
        }
    }
}

void Physics::DeliverContacts() {
    const auto both = [](void (Component::*event)(Collider&)) {
        return [event](const Pair& pair) {
            Deliver(pair.first, pair.second, event);
            Deliver(pair.second, pair.first, event);
        };
    };
    ForEachMissing(earlierPairs_, pairs_, both(&Component::OnContactExit));
    ForEachMissing(pairs_, earlierPairs_, both(&Component::OnContactEnter));
}

void Physics::Deliver(const Presence& to, const Presence& other, void (Component::*event)(Collider&)) {
    if (!to.Get() || !other.Get()) return;
    const auto tell = [&](const Object& object) {
        // By index: a handler may add components.
        for (std::size_t i = 0; i < object.Components().size() && to.Get() && other.Get(); ++i) {
            Component& component = *object.Components()[i];
            if (component.IsLive()) (component.*event)(*other.collider);
        }
    };
    const Object& owner = to.collider->Owner();
    const Body* body = owner.GetInParents<Body>();
    tell(owner);
    if (body && &body->Owner() != &owner) tell(body->Owner());
}

void Physics::WithBodiesInterpolated(const Action& draw) {
    // With a quarter of a step left over, this is 0.75: the body is drawn a quarter of the way
    // along its last move.
    const float behind = 1 - static_cast<float>(unsteppedTime_) / Time::kStep;
    std::vector<Body*> moved;
    for (const Handle<Body>& body : bodies_) {
        if (!body || body->lastMove_ == Vec3{0} || body->Owner().LocalPosition() != body->lastArrival_) continue;
        body->Owner().SetPosition(body->Owner().Position() - body->lastMove_ * behind);
        moved.push_back(body.Get());
    }
    draw();
    // Restoring the saved place instead of adding the move back avoids rounding, which could fail
    // the comparison with lastArrival_ next time.
    for (const Body* body : moved) body->Owner().SetLocalPosition(body->lastArrival_);
}

}  // namespace gridhold
