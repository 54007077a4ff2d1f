// What maps cost in the real game: a frame of the lobby, and the loading of one stage after another.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "drawn_frames.h"
#include "engine/scene/scenes.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/flow/scene_names.h"
#include "foundation/store/game_manager.h"
#include "pilot/driver.h"

namespace gridhold {
namespace {

PlayOptions Screen(const benchmark::State& state) { return {.screenSize = Vec2(state.range(0), state.range(1))}; }

double ResidentMegabytes() {
    // The second field of statm is the resident size in pages. Both reads go into the same
    // variable, so the first field is overwritten. With pages of 4096 bytes, 25600 pages give 100.
    // If the file can't be opened, the result is 0.
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void LobbyFrame(benchmark::State& state) {
    Driver game(RichAccount(), Screen(state));
    if (!game.UntilScene(SceneName::kLobby) || !game.Draw()) return state.SkipWithError("no lobby to draw");
    FrameFigures figures;
    DrawnFrames frames;
    for ([[maybe_unused]] auto iteration : state) {
        frames.Time([&] {
            game.Frame();
            figures = game.Draw().value_or(FrameFigures{});
        });
    }
    state.counters["draws"] = figures.drawCalls;
    state.counters["triangles"] = figures.triangles;
    state.counters["still_layers"] = figures.stillLayers;
    frames.Report(state);
}
BENCHMARK(LobbyFrame)->Args({540, 960})->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Every frame is drawn. The time is that of the frames up to the last job of loading; the bar then runs out by itself.
void StageLoading(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Driver game(RichAccount(), Screen(state));
    if (!game.UntilScene(SceneName::kLobby) || !game.Draw()) return state.SkipWithError("no lobby to draw");

    std::vector<double> longestFrames;
    std::vector<double> megabytes;
    double working = 0;
    bool ready = false;
    Clock::time_point last;
    // Runs after each frame that the waits in the loop below play, which is how the loading gets
    // drawn and timed.
    game.afterFrame.Connect([&] {
        Renderer::Get().DrawFrame();
        Renderer::Get().Finish();
        const Clock::time_point now = Clock::now();
        // Measures from the previous call to this one and moves `last` on in the same step. It
        // must stay above the early return, or the first loading frame would also be charged for
        // the frames before it.
        const std::chrono::duration<double> took = now - std::exchange(last, now);
        if (Scenes::ActiveName() != SceneName::kLoading || ready) return;
        working += took.count();
        longestFrames.back() = std::max(longestFrames.back(), 1000 * took.count());
        // Set after the adding, so the frame that completes the loading still counts and the later
        // ones don't.
        ready = Scenes::Progress() >= Scenes::kReady;
    });
    for ([[maybe_unused]] auto iteration : state) {
        // The entry must be there before loading starts, because the handler writes to
        // longestFrames.back().
        longestFrames.push_back(0);
        working = 0;
        ready = false;
        last = Clock::now();
        // Finished rounds pick the stage: 1, 6, 11 and so on, up to 246 in the 50th round.
        GameManager::Instance()->currentStage = 1 + static_cast<int>(megabytes.size()) * 5;
        LoadingManager::LoadScene(SceneName::kPuzzle);
        // The loading scene is awaited first, as the start button of the stage before could
        // otherwise be taken for the new one.
        game.UntilScene(SceneName::kLoading);
        if (!game.Until("StartPanel/Start")) return state.SkipWithError("no stage");
        state.SetIterationTime(working);
        megabytes.push_back(ResidentMegabytes());
    }
    std::ranges::sort(longestFrames);
    state.counters["longest_frame_ms"] = longestFrames[longestFrames.size() / 2];
    // Left unsorted on purpose of order in time: of 50 rounds this is the 26th, at stage 126. Set
    // against the last value, it shows whether memory keeps growing.
    state.counters["halfway_MB"] = megabytes[megabytes.size() / 2];
    state.counters["last_MB"] = megabytes.back();
}
BENCHMARK(StageLoading)->Args({540, 960})->Iterations(50)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(StageLoading)->Args({1080, 2400})->Iterations(6)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace gridhold
