/*
 * Builds the loading screen: drifting block shapes, a creature with a tip, and a progress bar with
 * a runner on it. The adviser is drawn at random while the layout is built, so each build of the
 * scene makes a new choice. LoadingManager receives the bar through its reference, and the runner
 * then follows the slider's change signal without further help.
 */
#include "engine/core/random.h"
#include "foundation/flow/flow_scenes.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/flow/staging.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

using namespace staging;

constexpr Vec2 kBarSize{860, 60};

// Each visit, one creature gives one piece of advice.
struct Adviser {
    const char* model;
    // Index into theme::kAttributeTones, which colours the glow and the rays behind the creature,
    // so it must stay within that array.
    int attNum;
    const char* tipKey;
};

constexpr std::array kAdvisers{Adviser{"dragon1", 0, "tip_fire"},   Adviser{"penguin2", 1, "tip_water"},
                               Adviser{"owl2", 2, "tip_lines"},     Adviser{"sheep1", 3, "tip_boss"},
                               Adviser{"mole1", 4, "tip_room"},     Adviser{"fox1", 0, "tip_eggs"},
                               Adviser{"rabbit2", 2, "tip_blocks"}, Adviser{"robot1", 3, "tip_allies"}};

ui::Node FloatingShapes() {
    const auto shape = [](const char* rows, Vec2 place, float tilt, float phase) -> ui::Node {
        // The tilt is on the inner node and the bob on the box around it, so a tilted shape keeps
        // its angle apart from the motion. The differing phases stop the shapes from rising in
        // step.
        return ui::Box(Blocks(rows, 76).Rotate(tilt)).Size(0).At(place).With<theme::Bob>(24.0f, 3.0f, phase);
    };
    return ui::Box(shape("000/.0.", {-380, 790}, 18, 0), shape("11/11", {400, 830}, -14, 0.3f),
                   shape("3./3./33", {-440, 40}, -16, 0.6f), shape(".22/22.", {430, -60}, 22, 0.8f),
                   shape("444", {-330, -850}, 12, 0.45f), shape("1./11", {370, -860}, -20, 0.1f),
                   shape("22", {60, 1080}, 10, 0.7f), shape("0", {20, -1090}, 24, 0.2f))
        .Alpha(0.3f);
}

ui::Node Advice(const Adviser& adviser) {
    const Color light = theme::kAttributeTones[adviser.attNum].Light();
    // Perch and creature share one bobbing box and so float as a unit, while the glow, the
    // sparkles and the speech bubble keep still.
    return ui::Box(theme::Glow(1300, light.WithAlpha(0.45f)).At(0, 60), theme::Rays(1200, light).At(0, 60),
                   ui::Box(Drawing("perch", 640, 640).At(0, -100),
                           Standing({adviser.model, 740, kFront, "Idle", kMedium}).At(0, -130))
                       .With<theme::Bob>(12.0f, 2.4f),
                   theme::Sparkles({760, 560}).At(0, 60),
                   Drawing("speech_bubble", 860, 190)
                       .At(0, 540)
                       .Add(theme::Caption(adviser.tipKey, theme::kButtonTextSize)
                                .Stretch(36, 20, 36, 20)
                                .Tint(theme::kDarkText)
                                .Outline(0)));
}

// A slime keeps pace with the end of the fill.
ui::Node Progress(LoadingManager& loading) {
    // Finds the runner by name, so it has to be applied after the child is added, and the name
    // must match the one given below.
    const auto follow = [](Object& bar) {
        Object& runner = *bar.Find("Runner");
        bar.Get<ui::Slider>()->onValueChanged.Connect([&runner](float value) {
            // Maps the slider's value to a place along the bar, measured from its centre: 0 gives
            // -430, 0.5 gives 0 and 1 gives 430.
            runner.SetLocalPosition({(value - 0.5f) * kBarSize.x, kBarSize.y / 2, 0});
        });
    };
    // The runner is placed at the bar's left end by hand, which equals the position for value 0,
    // because the handler moves it only once the value changes.
    return theme::Bar(theme::kAdd, kBarSize)
        .Add(Actor({"slime1", 190, kToRight, "Walk"}).Name("Runner").At(-kBarSize.x / 2, kBarSize.y / 2))
        .Do(follow)
        .Ref(loading.progressBar);
}

ui::Node LoadingLayout(LoadingManager& loading) {
    return ui::Screen(theme::kScreenLayer, theme::Page(), FloatingShapes(), Advice(Random::Looks().Pick(kAdvisers)),
                      Progress(loading).At(0, -620),
                      theme::Title("loading", theme::kHeadingSize).Size(600, 70).At(0, -710));
}

}  // namespace

SceneDefinition LoadingScene() {
    return {SceneName::kLoading, [](Object& root) { ui::Build<LoadingManager>(root, LoadingLayout); }, {}};
}

}  // namespace gridhold
