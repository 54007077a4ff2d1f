// The collection screens with 200 tiles, at 540x960: opening one, and a frame while it scrolls.
#include <benchmark/benchmark.h>

#include <chrono>

#include "drawn_frames.h"
#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"
#include "foundation/flow/scene_names.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "pilot/lobby_steps.h"

namespace gridhold {
namespace {

// Draws from the start, as a window does, and looks at the lobby for one second.
bool EnterLobby(Driver& game, benchmark::State& state) {
    // These results only decide whether to go on: without a first drawing the wait for the lobby
    // is skipped. The answer itself comes from the recorded faults.
    game.Draw() && game.UntilScene(SceneName::kLobby);
    for (int frame = 0; frame < 60 && game.Draw(); ++frame) game.Frame();
    if (game.Faults().empty()) return true;
    state.SkipWithError(game.Faults().front().c_str());
    return false;
}

struct TimedFrame {
    double seconds;
    int drawCalls;
};

// Runs `before` with the clock already going, so that the work of a tap or a scroll step counts as
// part of its frame. Finish comes before the second reading for the same reason.
TimedFrame RunAndDraw(Driver& game, const Action& before) {
    const auto start = std::chrono::steady_clock::now();
    before();
    game.Frame();
    const FrameFigures figures = Renderer::Get().DrawFrame();
    Renderer::Get().Finish();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), figures.drawCalls};
}

// A brisk scroll from top to bottom, again and again.
void FullInventoryDraw(benchmark::State& state, int tab) {
    constexpr float kUnitsPerFrame = 30;
    Driver game(FullInventoryAccount());
    if (!EnterLobby(game, state)) return;
    // The first opening is left out of the scrolling figures; FullInventoryOpen measures that
    // frame by itself.
    RunAndDraw(game, [tab] { LobbyUIManager::Instance()->TapClick(tab); });
    game.Wait(1);
    ui::ScrollView& list = *game.Find("Tiles")->GetInParents<ui::ScrollView>();

    int mostDraws = 0;
    DrawnFrames frames;
    for ([[maybe_unused]] auto iteration : state) {
        frames.Time([&] {
            // Jumps back to the top past the end: with a MaxOffset of 1000, 990 + 30 becomes 20.
            const auto scroll = [&] { list.SetOffset(std::fmod(list.Offset() + kUnitsPerFrame, list.MaxOffset())); };
            // Only the draw calls are used here, as the time is taken by the surrounding
            // DrawnFrames. The highest count is kept because it can change with the tiles in view.
            mostDraws = std::max(mostDraws, RunAndDraw(game, scroll).drawCalls);
        });
    }
    state.counters["draws"] = mostDraws;
    frames.Report(state);
}

// The frame in which the tab is first opened.
void FullInventoryOpen(benchmark::State& state, int tab) {
    for ([[maybe_unused]] auto iteration : state) {
        // A tab can be opened for the first time only once in a game, so each iteration launches
        // its own. The launch and the lobby stay out of the result, since only the manual time is
        // reported.
        Driver game(FullInventoryAccount());
        if (!EnterLobby(game, state)) return;
        state.SetIterationTime(RunAndDraw(game, [tab] { LobbyUIManager::Instance()->TapClick(tab); }).seconds);
    }
}

void Scrolling(benchmark::internal::Benchmark* run) {
    // The count is fixed, so that every run scrolls the same way: 600 frames of 30 units, 18000 in
    // all.
    run->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}
void Opening(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK_CAPTURE(FullInventoryDraw, blocks, LobbyUIManager::kBlockTab)->Apply(Scrolling);
BENCHMARK_CAPTURE(FullInventoryDraw, monsters, LobbyUIManager::kMonsterTab)->Apply(Scrolling);
BENCHMARK_CAPTURE(FullInventoryOpen, blocks, LobbyUIManager::kBlockTab)->Apply(Opening);
BENCHMARK_CAPTURE(FullInventoryOpen, monsters, LobbyUIManager::kMonsterTab)->Apply(Opening);

}  // namespace
}  // namespace gridhold
