// A frame of a collection of 200 cards while it scrolls, at two screen widths.
#include <benchmark/benchmark.h>

#include "engine/host/headless_host.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "pilot/temporary_folder.h"

namespace gridhold {
namespace {

// The remainders vary the pictures from card to card: index 13 gives card_1 and grade_1 (13 % 6),
// four times block_3 (13 % 5) and the label LV 13. The mix repeats after 30 cards.
ui::Node Card(int index) {
    const std::string grade = std::to_string(index % 6);
    const ui::Nodes blocks(4, ui::Picture("block_" + std::to_string(index % 5)).Stretch());
    return ui::Picture("card_" + grade)
        .Stretch()
        .Clickable()
        .Add(ui::Grid(2, {56, 66}, {0, -10}).Add(blocks), ui::Picture("grade_" + grade).Size(70).Anchor(ui::kTopLeft),
             ui::Label("LV " + std::to_string(index), 30).Anchor(ui::kBottom));
}

void ScrollingCardList(benchmark::State& state) {
    const auto width = static_cast<float>(state.range(0));
    const TemporaryFolder folder;
    const OffscreenContext context;
    if (!context.Problem().empty()) return state.SkipWithError(context.Problem().c_str());
    // The height follows from the width at 9:16, so 540 gives 960 and 1080 gives 1920.
    HeadlessHost host(Device{.dataFolder = folder.Path(), .screenSize = {width, width * 16 / 9}});
    Renderer renderer;

    ui::Node cards = ui::Grid(5, {186, 224}, {20, 22});
    for (int i = 0; i < 200; ++i) cards.Add(Card(i));
    ui::ScrollView* list = nullptr;
    ui::Build(SceneRoot(), ui::Screen(0, ui::Fill(Color::Hex(0x3D3190)), ui::Scroll(cards).Ref(list)));

    // One frame is drawn before the loop, which keeps the cost of the very first drawing out of
    // the timing.
    FrameFigures figures = renderer.DrawFrame();
    for ([[maybe_unused]] auto iteration : state) {
        // Wraps round at the end of the list: with a MaxOffset of 1000, an offset of 990 becomes
        // 1007 and then 7.
        list->SetOffset(std::fmod(list->Offset() + 17, list->MaxOffset()));
        host.RunFrame();
        figures = renderer.DrawFrame();
        // Finish is inside the loop so that its time counts towards the frame.
        renderer.Finish();
    }
    state.counters["draws"] = figures.drawCalls;
}
BENCHMARK(ScrollingCardList)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gridhold
