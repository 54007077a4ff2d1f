// The summon's and the hatch's shows, drawn from first frame to last. They lay more light over the screen than
// anything else in the lobby.
#include <benchmark/benchmark.h>

#include "drawn_frames.h"
#include "pilot/driver.h"

namespace gridhold {
namespace {

void Show(benchmark::State& state, const std::vector<const char*>& taps) {
    Driver game(RichAccount());
    game.UntilScene("Lobby");
    game.Wait(0.5);
    for (const char* control : taps) {
        game.Draw();
        game.Tap(control);
    }
    DrawnFrames frames;
    for ([[maybe_unused]] auto iteration : state) {
        frames.Time([&] {
            game.Frame();
            game.Draw();
        });
    }
    frames.Report(state);
    if (!game.Faults().empty()) state.SkipWithError(game.Faults().front().c_str());
}

BENCHMARK_CAPTURE(Show, Summon, {"tab_block", "tab_summon", "summon_five"})
    ->Iterations(225)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Show, Hatch, {"tab_monster", "tab_hatch", "Egg5002", "hatch_start", "Nest0/hatch_now"})
    ->Iterations(425)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridhold
