// A component is one behaviour of an object. It overrides the events that it cares about:
//
//   OnAttach    at once when added, shown or not; Owner() is usable from here on
//   OnCreate    when its object first becomes active, after the whole subtree has been marked active
//   OnEnable    whenever it becomes live, which is: switched on, on an active object
//   OnStart     once, before its first update or step, and only while live
//   OnStep      every physics step;  OnUpdate  every frame;  OnLateUpdate  every frame, after tweens and animators
//   OnDisable   whenever it stops being live, also when the scene is left or the game quits
//   OnDestroy   at the end of the frame in which its object was destroyed, if it was created
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace gridhold {

class Collider;
class Object;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *owner_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return live_; }

    // Runs the routine at once, up to its first wait. Hiding or destroying the object ends it for good; switching the
    // component off does not. On a hidden object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    // Takes the place of this component's running routine of that name.
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

protected:
    virtual void OnAttach() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // From the colliders on this object, and from those below it that belong to its body.
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}

    // Destroys the object before this component has had any event.
    void Discard();

private:
    friend class Object;
    friend class Physics;
    friend class World;

    enum Tick : std::uint8_t { kStep = 1, kUpdate = 2, kLateUpdate = 4 };

    // A component that does not override one of these is called once and then left out of that list.
    virtual void OnStep() { ticks_ &= ~kStep; }
    virtual void OnUpdate() { ticks_ &= ~kUpdate; }
    virtual void OnLateUpdate() { ticks_ &= ~kLateUpdate; }

    void CreateIfDue();
    void RefreshLive();

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool discarded_ = false;
    std::uint8_t ticks_ = kStep | kUpdate | kLateUpdate;
    std::uint8_t listed_ = 0;
};

// The base of a component that exists once, reached through Instance(), which is null while there is none. A second
// copy destroys its own object.
template <class T>
class Single : public Component {
public:
    ~Single() override {
        if (instance_ == this) instance_ = nullptr;
    }

    static T* Instance() { return static_cast<T*>(instance_); }

private:
    void OnAttach() final {
        if (instance_) return Discard();
        instance_ = this;
    }

    static inline Single* instance_ = nullptr;
};

}  // namespace gridhold
