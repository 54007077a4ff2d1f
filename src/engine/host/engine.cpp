/*
 * Builds the services and drives them through a frame in a fixed order. The clocks move first,
 * because the physics takes this frame's delta.
 */
#include "engine/host/engine.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace gridhold {

Engine::Engine(Device device, std::uint64_t seed, ClockReading start)
    : application_(std::move(device)), time_(start), prefs_(Application::DataFolder() / Prefs::kFile) {
    Random::Seed(seed);
    Renderer::DefinePortraits();
}

Engine::~Engine() { ShutDown(); }

void Engine::RunFrame(ClockReading clocks, InputFrame input) {
    time_.BeginFrame(clocks);
    input_.BeginFrame(std::move(input));
    pointer_.ProcessInput();
    polling.Emit();
    physics_.Advance(Time::Delta());
    world_.RunStarts();
    world_.RunUpdates();
    scheduler_.RunFrame();
    tweens_.Advance();
    animators_.Advance();
    // Starts run again for what the steps since the first call have added, ahead of the late
    // updates.
    world_.RunStarts();
    world_.RunLateUpdates();
    scheduler_.RunEndOfFrame();
    world_.DestroyDoomed();
    scenes_.Advance();
    saving.Emit();
    Prefs::Save();
}

void Engine::ShutDown() {
    // Lets the rest run once, whether the host or the destructor comes first.
    if (std::exchange(shutDown_, true)) return;
    Application::Quit();
    world_.Clear();
    saving.Emit();
}

}  // namespace gridhold
