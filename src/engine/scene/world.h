// Owns every object and delivers the per-frame events. Game code seldom needs this header.
#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/scene/object.h"

namespace gridhold {

class World : public Service<World> {
public:
    World();

    // Its children are the kept objects' root and the active scene's root.
    Object& Root() { return root_; }
    Object& KeptRoot() { return *keptRoot_; }
    Object& SceneRoot() { return *sceneRoot_; }
    std::size_t ObjectsEverMade() const { return objectsEverMade_; }

    // For the frame loop.
    void RunStarts();
    void RunSteps() { Run(stepping_, Component::kStep, &Component::OnStep); }
    void RunUpdates() { Run(updating_, Component::kUpdate, &Component::OnUpdate); }
    void RunLateUpdates() { Run(lateUpdating_, Component::kLateUpdate, &Component::OnLateUpdate); }
    void DestroyDoomed();
    void ReplaceScene(std::string name, const Template& build);
    // Leaves the scene, then ends the kept objects.
    void Clear();

private:
    friend class Component;
    friend class Object;

    using ComponentList = std::vector<Handle<Component>>;

    void Enlist(Component& component);
    void Doom(Object& object) { doomed_.emplace_back(object); }
    void CountNewObject() { ++objectsEverMade_; }
    static void Run(ComponentList& list, Component::Tick tick, void (Component::*event)());
    static void AnnounceDestruction(Object& object);

    std::size_t objectsEverMade_ = 0;
    Object root_{"World"};
    Object* keptRoot_ = nullptr;
    Object* sceneRoot_ = nullptr;
    ComponentList starting_;
    ComponentList stepping_;
    ComponentList updating_;
    ComponentList lateUpdating_;
    std::vector<Handle<Object>> doomed_;
};

}  // namespace gridhold
