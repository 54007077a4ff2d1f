// A frame of the busiest fight in the real stage scene: the game's own work, and the drawing at 540 by 960.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/host/headless_host.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "pilot/battle_setups.h"

namespace gridhold {
namespace {

// Long enough for the boss to have arrived and for the pools to be warm.
constexpr int kWarmUpFrames = 60 * 60;

class Scene {
public:
    explicit Scene(Antialiasing antialiasing = Antialiasing::Off)
        : driver(RichAccount(), {.antialiasing = antialiasing}) {
        for (int frame = 0; frame < kWarmUpFrames; ++frame) Advance();
    }

    // Gives the seconds that the game took over it, without the upkeep of the fight.
    double Advance() {
        fight_.Sustain();
        const auto start = std::chrono::steady_clock::now();
        driver.Host().RunFrame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    void ReportFaults(benchmark::State& state) const {
        if (!driver.Faults().empty()) state.SkipWithError(driver.Faults().front().c_str());
    }

    Driver driver;

private:
    HeavyFight fight_{driver};
};

void HeavyFightFrame(benchmark::State& state) {
    Scene scene;
    const std::size_t objectsBefore = World::Get().ObjectsEverMade();
    std::vector<double> frames;
    for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(frames.emplace_back(scene.Advance()));

    std::ranges::sort(frames);
    state.counters["median_us"] = frames[frames.size() / 2] * 1e6;
    state.counters["p99_us"] = frames[frames.size() * 99 / 100] * 1e6;
    state.counters["objects_made"] = static_cast<double>(World::Get().ObjectsEverMade() - objectsBefore);
    scene.ReportFaults(state);
}
BENCHMARK(HeavyFightFrame)->Iterations(3600)->UseManualTime()->Unit(benchmark::kMicrosecond);

void HeavyFightDraw(benchmark::State& state) {
    Scene scene(state.range(0) > 0 ? Antialiasing::Samples : Antialiasing::Off);
    if (!scene.driver.Draw()) return scene.ReportFaults(state);
    FrameFigures figures;
    for ([[maybe_unused]] auto iteration : state) {
        scene.Advance();
        figures = Renderer::Get().DrawFrame();
        Renderer::Get().Finish();
    }
    state.counters["draws"] = figures.drawCalls;
    state.counters["triangles"] = figures.triangles;
    scene.ReportFaults(state);
}
BENCHMARK(HeavyFightDraw)
    ->ArgName("samples")
    ->Arg(0)
    ->Arg(4)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridhold
