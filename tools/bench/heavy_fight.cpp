// A frame of the busiest fight in the real stage scene: the game's own work, and the drawing at 540 by 960.
#include <benchmark/benchmark.h>

#include <chrono>

#include "drawn_frames.h"
#include "engine/host/headless_host.h"
#include "engine/scene/world.h"
#include "pilot/battle_setups.h"

namespace gridhold {
namespace {

// Long enough for the boss to have arrived and for the pools to be warm.
constexpr int kWarmUpFrames = 60 * 60;

class Scene {
public:
    explicit Scene(std::optional<Antialiasing> antialiasing = {})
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

// As the window would draw it, and with each kind of antialiasing.
void HeavyFightDraw(benchmark::State& state, std::optional<Antialiasing> antialiasing) {
    Scene scene(antialiasing);
    if (!scene.driver.Draw()) return scene.ReportFaults(state);
    FrameFigures figures;
    DrawnFrames frames;
    for ([[maybe_unused]] auto iteration : state) {
        frames.Time([&] {
            scene.Advance();
            figures = scene.driver.Draw().value_or(FrameFigures{});
        });
    }
    state.counters["draws"] = figures.drawCalls;
    state.counters["triangles"] = figures.triangles;
    state.counters["still_layers"] = figures.stillLayers;
    frames.Report(state);
    scene.ReportFaults(state);
}
void Drawing(benchmark::internal::Benchmark* run) {
    run->Iterations(300)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(HeavyFightDraw, window, std::nullopt)->Apply(Drawing);
BENCHMARK_CAPTURE(HeavyFightDraw, off, Antialiasing::Off)->Apply(Drawing);
BENCHMARK_CAPTURE(HeavyFightDraw, filter, Antialiasing::Filter)->Apply(Drawing);
BENCHMARK_CAPTURE(HeavyFightDraw, samples, Antialiasing::Samples)->Apply(Drawing);

}  // namespace
}  // namespace gridhold
