// How long the player waits for the title, and what a frame of the title and of the intro costs.
#include <benchmark/benchmark.h>

#include "drawn_frames.h"
#include "foundation/flow/scene_names.h"
#include "pilot/driver.h"

namespace gridhold {
namespace {

void ShowFrame(Driver& game) {
    game.Frame();
    game.Draw();
}

// Once only: a second launch would find the tables and the models already read.
void LaunchToTitle(benchmark::State& state) {
    std::optional<Driver> game;
    for ([[maybe_unused]] auto iteration : state) {
        ShowFrame(game.emplace());
        if (Renderer::Exists()) Renderer::Get().Finish();
    }
}
BENCHMARK(LaunchToTitle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void TitleFrame(benchmark::State& state) {
    Driver game;
    game.Wait(2);
    ShowFrame(game);
    DrawnFrames frames;
    for ([[maybe_unused]] auto iteration : state) frames.Time([&] { ShowFrame(game); });
    frames.Report(state);
}
BENCHMARK(TitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void IntroFrame(benchmark::State& state) {
    Driver game;
    game.Wait(1);
    game.Tap("GuestLogin");
    game.Tap("PopupYes");
    game.UntilScene(SceneName::kIntro);
    ShowFrame(game);
    DrawnFrames frames;
    for ([[maybe_unused]] auto iteration : state) frames.Time([&] { ShowFrame(game); });
    frames.Report(state);
}
constexpr int kIntroFrames = 510;
BENCHMARK(IntroFrame)->Iterations(kIntroFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace gridhold
