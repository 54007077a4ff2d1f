/*
 * Keeps the object tree, its activity and its transforms consistent. A change of activity is first
 * marked through the subtree and only then reported to the components, so their events see a
 * finished state. World transforms are computed on demand: a setter marks the subtree stale, and a
 * read refreshes the object after its ancestors. Parents own their children through unique
 * pointers, so moving a child means detaching its pointer and inserting it elsewhere.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/scene/world.h"

namespace gridhold {
namespace {

// A window that has shrunk to nothing must not poison its children with infinities.
Vec3 Divided(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

Object& Object::AddChild(std::string childName) {
    Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
    child.parent_ = this;
    child.active_ = active_;
    World::Get().CountNewObject();
    return child;
}

Object& Object::AddChild(std::string childName, const Template& build) {
    Object& child = AddChild(std::move(childName));
    // While held, the child stays inactive whatever the template does, so components added to it
    // get OnAttach but no OnCreate yet. The RefreshActive below delivers what is due.
    child.active_ = false;
    child.held_ = true;
    build(child);
    child.held_ = false;
    child.RefreshActive();
    return child;
}

Object* Object::Find(std::string_view descendantName) const {
    for (const auto& child : children_) {
        if (child->name == descendantName) return child.get();
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (parent_ && parent_->IsWithin(ancestorOrSelf));
}

void Object::SetParent(Object& parent, Keep keep) {
    assert(!parent.IsWithin(*this));
    if (&parent == parent_) return;
    if (keep == Keep::World) {
        // Solves for the local values that give the same world transform under the new parent; a
        // world scale of 3 under a parent scaled by 2 becomes 1.5. This has to read the old world
        // values before parent_ changes.
        local_ = {parent.ToLocal(Position()), glm::conjugate(parent.Rotation()) * Rotation(),
                  Divided(Scale(), parent.Scale())};
    }
    // Detach looks the object up in the old parent's list, so parent_ may only be replaced after
    // it.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    Moved();
    RefreshActive();
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    // Needs a parent, as do SetSiblingIndex and Detach; a root has no siblings to search.
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::unique_ptr<Object> self = Detach();
    // The object is already out of the list here, so the index counts the others: moving a to 2 in
    // a, b, c gives b, c, a.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Object::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Object::SetActive(bool on) {
    activeSelf_ = on;
    RefreshActive();
}

void Object::RefreshActive() {
    const bool active = activeSelf_ && !held_ && (!parent_ || parent_->active_);
    if (active == active_) return;
    std::vector<Component*> affected;
    MarkActive(active, affected);
    // Two passes, so that every affected component has had its OnCreate before the first OnEnable.
    // When the subtree is being hidden, the first pass does nothing.
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->RefreshLive();
}

void Object::MarkActive(bool active, std::vector<Component*>& affected) {
    active_ = active;
    // Invalidates the tickets from Activity(), one of which each routine is started with.
    if (!active) activity_.Renew();
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) {
        // A child that is switched off or held is already inactive, and so is all below it; it is
        // skipped with its subtree.
        if (child->activeSelf_ && !child->held_) child->MarkActive(active, affected);
    }
}

void Object::Destroy() {
    // The exchange makes a repeated call harmless: the world is told of each object once.
    if (!std::exchange(doomed_, true)) World::Get().Doom(*this);
}

void Object::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

void Object::Recycle() {
    life_.Renew();
    tweens_.Renew();
    for (const auto& child : children_) child->Recycle();
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // The owner must be set before OnAttach, which may use it. The two calls after it do nothing
    // yet if the object is inactive.
    added.owner_ = this;
    added.OnAttach();
    added.CreateIfDue();
    added.RefreshLive();
}

Object& Object::SetLocalPosition(Vec3 position) {
    local_.position = position;
    return Moved();
}

Object& Object::SetLocalRotation(Quat rotation) {
    local_.rotation = rotation;
    return Moved();
}

Object& Object::SetLocalScale(Vec3 scale) {
    local_.scale = scale;
    return Moved();
}

Object& Object::SetPosition(Vec3 position) { return SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

Object& Object::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation out.
    return SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    const Placement& world = InWorld();
    // Scale, then rotation, then position; ToLocal undoes them in the opposite order.
    return world.position + world.rotation * (world.scale * localPoint);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Placement& world = InWorld();
    return Divided(glm::conjugate(world.rotation) * (worldPoint - world.position), world.scale);
}

Mat4 Object::WorldMatrix() const {
    const Placement& world = InWorld();
    Mat4 matrix = glm::mat4_cast(world.rotation);
    // Scaling the columns applies the scale before the rotation, which matches ToWorld.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= world.scale[axis];
    matrix[3] = Vec4{world.position, 1};
    return matrix;
}

std::uint32_t Object::Revision() const {
    // The counter only advances in RefreshWorld, so a pending change must be worked out before it
    // is read.
    InWorld();
    return revision_;
}

void Object::RefreshWorld() const {
    world_ = local_;
    if (parent_) {
        // These calls refresh the parent first if it is stale, and so on up the tree. Hence an
        // object is never fresh below a stale ancestor, which is what lets Moved() stop early.
        // Scales multiply axis by axis, without regard to rotation.
        world_ = {parent_->ToWorld(local_.position), parent_->Rotation() * local_.rotation,
                  parent_->Scale() * local_.scale};
    }
    worldIsStale_ = false;
    ++revision_;
}

Object& Object::Moved() {
    // Below a stale object everything is stale already.
    if (!std::exchange(worldIsStale_, true)) {
        for (const auto& child : children_) child->Moved();
    }
    return *this;
}

Object& SceneRoot() { return World::Get().SceneRoot(); }

void KeepAcrossScenes(Object& object) { object.SetParent(World::Get().KeptRoot()); }

}  // namespace gridhold
