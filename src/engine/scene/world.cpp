#include "engine/scene/world.h"

#include "engine/scene/scheduler.h"

namespace gridhold {

World::World() {
    root_.RefreshActive();
    keptRoot_ = &root_.AddChild("Kept");
    sceneRoot_ = &root_.AddChild("Scene");
}

void World::Enlist(Component& component) {
    if (!component.started_) starting_.emplace_back(component);
    const int missing = component.ticks_ & ~component.listed_;
    if (missing & Component::kStep) stepping_.emplace_back(component);
    if (missing & Component::kUpdate) updating_.emplace_back(component);
    if (missing & Component::kLateUpdate) lateUpdating_.emplace_back(component);
    component.listed_ |= missing;
}

void World::RunStarts() {
    // By index: a start may show more objects.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].Get();
        if (component && component->live_ && !std::exchange(component->started_, true)) component->OnStart();
    }
    starting_.clear();
}

void World::Run(ComponentList& list, Component::Tick tick, void (Component::*event)()) {
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->live_ && component->started_) (component->*event)();
    }
    std::erase_if(list, [tick](const Handle<Component>& component) {
        if (!component) return true;
        if (component->live_ && (component->ticks_ & tick)) return false;
        component->listed_ &= ~tick;
        return true;
    });
}

void World::AnnounceDestruction(Object& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (std::exchange(component.created_, false)) component.OnDestroy();
    }
    for (int i = 0; i < object.ChildCount(); ++i) AnnounceDestruction(object.Child(i));
}

void World::DestroyDoomed() {
    // Everyone hears of it before any memory goes, so that last words may still reach the others.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        Object& object = *doomed_[i];
        object.held_ = true;
        object.RefreshActive();
        AnnounceDestruction(object);
    }
    Scheduler::Get().Sweep();
    for (const Handle<Object>& object : std::exchange(doomed_, {})) {
        if (object) object->Detach();
    }
}

void World::ReplaceScene(std::string name, const Template& build) {
    sceneRoot_->Destroy();
    DestroyDoomed();
    root_.AddChild(std::move(name), [&](Object& root) {
        sceneRoot_ = &root;
        build(root);
    });
}

void World::Clear() {
    ReplaceScene("Scene", [](Object&) {});
    keptRoot_->DestroyChildren();
    DestroyDoomed();
}

}  // namespace gridhold
