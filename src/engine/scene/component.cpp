/*
 * Moves a component through its created and live states and ties its routines to its own existence
 * and its owner's activity.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace gridhold {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine("", std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    if (!owner_->IsActive()) {
        Log::Debug("No routine starts on the hidden object {}", owner_->name);
        return {};
    }
    // Stopped first, since stopping by name afterwards would also hit the new routine.
    if (!name.empty()) StopRoutine(name);
    return Scheduler::Get().Start(std::move(routine), Existence(), owner_->Activity(), name);
}

void Component::StopRoutine(std::string_view name) { Scheduler::Get().Stop(Existence(), name); }

void Component::StopAllRoutines() { Scheduler::Get().StopAll(Existence()); }

void Component::Discard() {
    // Object::Attach calls CreateIfDue right after OnAttach; this flag keeps OnCreate, and with it
    // OnEnable, from running on a discarded component.
    discarded_ = true;
    owner_->Destroy();
}

void Component::CreateIfDue() {
    if (created_ || discarded_ || !owner_->IsActive()) return;
    created_ = true;
    OnCreate();
}

void Component::RefreshLive() {
    const bool live = created_ && enabled_ && owner_->IsActive();
    if (live == live_) return;
    // Stored before the events, so that a nested call from one of them sees the new state and does
    // not repeat it.
    live_ = live;
    if (!live) return OnDisable();
    World::Get().Enlist(*this);
    OnEnable();
}

}  // namespace gridhold
