// An object is a node of the scene: a name, a transform, ordered children and components. It is active when it and
// all its ancestors are switched on. Its parent owns it, and it stays valid until the end of the frame in which it is
// destroyed, so nothing disappears in the middle of a call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace gridhold {

// Builds an object tree below the root that it is given, and hands each component its parts.
using Template = std::function<void(Object& root)>;

class Object : public Tracked {
public:
    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    std::string name;
    std::string_view tag;  // a constant
    int layer = 0;         // from 0 to 31; decides what its colliders meet

    // ---- The tree

    Object& AddChild(std::string childName);
    // A child made by a template. Its components get their first events only when the template has finished, and not
    // at all yet if the template switches the root off.
    Object& AddChild(std::string childName, const Template& build);

    Object* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_[index]; }
    // The first descendant of that name, depth first, hidden or not.
    Object* Find(std::string_view descendantName) const;
    bool IsWithin(const Object& ancestorOrSelf) const;

    enum class Keep { World, Local };
    // Becomes the last child, and keeps its place in the world or its local values.
    void SetParent(Object& parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    // Clamps.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // ---- Life

    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return activeSelf_; }
    void SetActive(bool on);

    // At the end of the frame, with all below it.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return doomed_; }

    // Ends this life of a pooled object and of all below it: their tweens stop, and those who aim at them lose them.
    void Recycle();
    // Valid until Recycle or destruction; see ForThisLife.
    Ticket Life() const { return life_.Issue(); }
    // Valid until the object is next hidden.
    Ticket Activity() const { return activity_.Issue(); }

    // ---- Components. T may also be an interface that a component implements.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // The one that it has, or else a new one.
    template <class T>
    T& Ensure() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    // The nearest on this object or above it.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    // The first on this object or below it, depth first, hidden or not.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
            match = (*child)->GetInChildren<T>();
        }
        return match;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // ---- The transform. Without "Local" in its name a value is in world space.

    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalScale() const { return local_.scale; }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return InWorld().position; }
    Quat Rotation() const { return InWorld().rotation; }
    Vec3 Scale() const { return InWorld().scale; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const;
    // Changes whenever the world transform may have, for those who cache what they derive from it.
    std::uint32_t Revision() const;

private:
    friend class Tweens;
    friend class World;

    struct Placement {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    const Placement& InWorld() const {
        if (worldIsStale_) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    Object& Moved();

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void MarkActive(bool active, std::vector<Component*>& affected);

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Placement local_;
    mutable Placement world_;
    mutable std::uint32_t revision_ = 0;
    mutable bool worldIsStale_ = true;

    bool activeSelf_ = true;
    bool active_ = false;
    bool held_ = false;  // being built or taken down, and so not active whatever it is switched to
    bool doomed_ = false;
    Lifetime life_;
    Lifetime activity_;
    Lifetime tweens_;
};

// The root of the active scene, which is the parent of objects that need no other.
Object& SceneRoot();
// Moves an object out of its scene, so that it lives until it is destroyed or the game quits.
void KeepAcrossScenes(Object& object);

// A handle that also reads as empty once the component's object has gone back to its pool.
template <class T>
Handle<T> ForThisLife(T& component) {
    return {&component, component.Owner().Life()};
}

}  // namespace gridhold
