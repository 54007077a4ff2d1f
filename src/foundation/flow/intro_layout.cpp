// The story: a cart of blocks is on its way to the keep when the dragon's horde falls on it. The spilled blocks line
// up and fight back. The drive fills the screen; the rest is one comic page that gains a panel with each part.
#include "engine/render/warm_up.h"
#include "foundation/flow/flow_scenes.h"
#include "foundation/flow/intro_cues.h"
#include "foundation/flow/intro_manager.h"
#include "foundation/flow/scene_names.h"
#include "foundation/flow/staging.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

using namespace staging;

// The panels tile this width with gaps of 8. From the top, the rows span 930 to 430, 422 to 22, 14
// to -486 and -494 to -904, so resizing one panel means moving its neighbours.
constexpr float kPageWidth = 1024;
constexpr float kFrameInset = 14;
// The road, the verge and the wheels share this speed. A wheel of size 160 turns once in pi * 160
// / 520, about 0.97 seconds, the time its rim needs to cover that stretch of road, so it rolls
// without sliding.
constexpr float kRoadSpeed = 520;
// When the sky over the drive turns.
constexpr float kOmen = 1.9f;
// The drive goes on under the first panels. The bare page takes its place when the cart crashes.
constexpr float kDriveSeconds = IntroManager::aniTime[0];
// Adds up the parts before the crash: 3.0 + 1.3 + 1.0 = 5.3 seconds. The drive is the first part,
// so its cues count from the start of the intro and can use this time directly.
constexpr float kCrashTime = kDriveSeconds + IntroManager::aniTime[1] + IntroManager::aniTime[2];

// ---- The comic's furniture

ui::Node Narration(std::string key, float width, float size = theme::kButtonTextSize) {
    return Drawing("comic_caption", width, size * 2.1f)
        .Add(theme::Caption(std::move(key), size).Stretch(28, 8, 28, 8).NoWrap().Tint(theme::kInk).Outline(0));
}

// All measures follow from the width, so a burst scales as a whole: 470 gives a height of about
// 244, text of about 80 and a text area of about 320 by 113.
ui::Node Noise(std::string key, float width, theme::Tone tone) {
    return Drawing(theme::Painted("comic_burst", tone), width, width * 0.52f)
        .Add(theme::Title(std::move(key), width * 0.17f).Size(width * 0.68f, width * 0.24f).NoWrap());
}

ui::Node Backcloth(theme::Tone tone, float width) {
    // The base colour is used twice, so the wash has a broad middle band between its dark and
    // light ends. Each colour is padded to six hex digits.
    const ui::Node wash =
        Drawing(fmt::format("sky:{0:06x},{1:06x},{1:06x},{2:06x}", tone.dark, tone.base, tone.light), 1, 1);
    return ui::Box(
        ui::Node(wash).Stretch(),
        Drawing("halftone", kPageWidth, 420).Anchor(ui::kBottom).Tint(kWhite.WithAlpha(0.16f)),
        theme::Icon("speed_lines", width * 1.25f).Tint(kWhite.WithAlpha(0.3f)).With<theme::Rock>(2.0f, 0.17f));
}

// `scene` is cut to the frame; what is added to the panel afterwards may break out of it.
ui::Node Panel(Vec2 size, Vec2 place, ui::Node scene) {
    // The frame comes after the scene and so covers its cut edge. With the inset of 14, a panel of
    // 1024 by 500 shows 996 by 472 of its scene.
    return ui::Box(scene.Stretch(kFrameInset).Clip(), Drawing("comic_frame", 1, 1).Stretch())
        .Size(size)
        .At(place)
        .Do(cue::Slam(0));
}

// ---- The drive

ui::Node Wheel(float size) { return theme::Icon("cart_wheel", size).With<theme::Revolve>(kPi * size / kRoadSpeed); }

ui::Node Caravan() {
    const auto puff = [](float size, float x, float phase) -> ui::Node {
        return theme::Icon("fx_puff", size)
            .Tint(kWhite.WithAlpha(0.8f))
            .At(x, size * 0.3f)
            .With<theme::Pulse>(0.3f, 0.4f, phase);
    };
    // Blocks, driver and cart form one node, so they bob together. The wheels are left out of it
    // and stay level on the road.
    const ui::Node load = ui::Box(Blocks(".3./012/423", 92).At(-70, 180).With<Hop>(12.0f, 0.42f),
                                  Actor({"penguin1", 340, kHalfRight}).At(128, 72), Drawing("cart", 480, 207).At(16, 0))
                              .Size(0);
    return ui::Box(theme::FloorShadow(620).At(-150, 0), puff(110, -430, 0), puff(70, -510, 0.4f),
                   ui::Node(load).At(-150, 175).With<theme::Bob>(5.0f, 0.21f), Wheel(160).At(-280, 80),
                   Wheel(160).At(-20, 80), Standing({"boar1", 440, kToRight, "Walk"}).At(250, 0),
                   Actor({"bee1", 290, kToRight}).At(270, 400).With<theme::Bob>(26.0f, 0.9f),
                   Drawing(theme::Painted("comic_burst", theme::kDanger), 220, 190)
                       .At(60, 590)
                       .Rotate(-10)
                       .Add(ui::Label("!?", 96))
                       .Do(cue::Pop(kOmen + 0.35f)))
        .Size(0);
}

// The storm's times hang on kOmen, 1.9. The bolt, the white flash and the thunder share 2.2 so
// that they strike as one, and the bolt is gone at 2.8. The dragon stays until 3.1, just after the
// first comic panel starts to land at 3.0.
ui::Node Storm() {
    const auto cloud = [](float width, Vec2 place, float from) -> ui::Node {
        // The sign of `from` picks the side that a cloud rolls in from: 1100 starts it to the
        // right of its place, -900 to the left.
        return Drawing("storm_cloud", width, width * 0.48f).At(place).Do(cue::Enter({from, 0}, kOmen, 0.6f));
    };
    return ui::Box(Drawing("fade", 1, 1).Stretch().Tint(theme::kMagic.Dark()).Do(cue::FadeIn(kOmen, 0.5f)),
                   Drawing("lightning", 170, 430)
                       .At(-330, 330)
                       .Pivot(ui::kTop)
                       .Do(cue::Pop(kOmen + 0.3f))
                       .Do(cue::Hide(kOmen + 0.9f)),
                   cloud(900, {0, 1060}, 1100), cloud(820, {-330, 800}, -900), cloud(820, {340, 740}, 900),
                   Actor({"dragon3", 620, kHalfLeft, "Casting", kLarge})
                       .At(150, 310)
                       .Do([](Object& shape) { shape.Add<ui::Group>().SetTint(theme::kMagic.Dark()); })
                       .Do(cue::Enter({900, 300}, kOmen + 0.1f, 0.7f))
                       .Do(cue::Hide(kDriveSeconds + 0.1f)),
                   ui::Fill(kWhite.WithAlpha(0.6f)).Do(cue::Flash(kOmen + 0.3f, 0.25f)))
        .Do(cue::Sound(SfxType::Lightning_Hit, kOmen + 0.3f));
}

ui::Node Drive() {
    const ui::Node verge = ui::Box(Prop("tree", 400).At(-380, -200), Prop("fence", 190).At(-120, -210),
                                   Prop("pine", 380).At(110, -200), Prop("blossom", 360).At(380, -200));
    const ui::Node nearSide =
        ui::Box(Prop("bush", 380).At(-300, -100), Prop("toadstool", 200).At(60, 40), Prop("rock", 240).At(350, -60));
    // The layers run from back to front and gain speed as they come nearer: 30, 80, 200, 520 and
    // 780. The keep covers its 240 in 3 seconds, which is 80 a second, the same as the hills, so
    // it seems to stand on them. The storm lies between the verge and the caravan, so it darkens
    // the landscape but not the cart.
    const ui::Node drive = ui::Box(Drawing("sky", 1, 1).Stretch(0, 0, 0, 800), theme::Glow(900).At(-330, 560),
                                   Clouds(40).At(0, 1000), Scrolling(Drawing("peaks", 1, 1), 400, 30).At(0, 400),
                                   Scrolling(Drawing("hills", 1, 1), 300, 80).At(0, 150),
                                   Prop("keep", 420).At(300, 10).Do(cue::Enter({240, 0}, 0, 3, Ease::Linear)),
                                   Scrolling(Drawing("woods", 1, 1), 220, 200).At(0, 0),
                                   Scrolling(Grounded(Drawing("road", 1, 1)), 1000, kRoadSpeed).At(0, -200),
                                   Scrolling(verge, 400, kRoadSpeed).At(0, 120), Storm(),
                                   Caravan().At(20, -510).Do(cue::Enter({-700, 0}, 0, 1.1f)),
                                   Scrolling(nearSide, 300, kRoadSpeed * 1.5f).At(0, -740),
                                   Narration("intro_drive", 940, theme::kHeadingSize)
                                       .At(0, 760)
                                       .Rotate(1.5f)
                                       .Do(cue::Pop(0.15f))
                                       .Do(cue::Hide(kOmen)),
                                   ui::Fill(theme::kInk).Do(cue::Flash(0, 0.4f)));
    // The page fades in over the drive from 5.4 to 5.55 seconds, and the drive is switched off at
    // 5.6. Hiding it any sooner would leave the screen bare while the page is still partly clear.
    return ui::Box(
        ui::Node(drive).Do(cue::Hide(kCrashTime + 0.3f)),
        theme::Page().Add(theme::Rays(1200, theme::kPanel.Light()).Scale(2)).Do(cue::FadeIn(kCrashTime + 0.1f, 0.15f)));
}

// ---- The page

ui::Node Roar() {
    const ui::Node scene =
        ui::Box(Backcloth(theme::kAttributeTones[0], kPageWidth),
                Actor({"dragon3", 900, kHalfLeft, "Casting", kLarge}).At(190, -430).Do(cue::Grow(0.6f, 0, 0.5f)),
                Scrolling(Drawing("flames", 1, 1), 200, 420).At(0, -70));
    // The shake waits until 0.15 because the panel's slam ends at 0.14. The noise and the caption
    // are added to the finished panel, outside the clipped scene, so they can overlap the frame.
    return Panel({kPageWidth, 500}, {0, 680}, scene)
        .Add(Noise("intro_roar", 470, theme::kPrimary).At(-270, -20).Rotate(10).Do(cue::Pop(0.25f)),
             Narration("intro_dragon", 560).At(-215, 205).Rotate(2))
        .Do(cue::Shake(16, 0.15f, 0.7f))
        .Do(cue::Sound(SfxType::Fire_Hit, 0.1f));
}

ui::Node Horde() {
    // The creatures charge in from the upper right. Those listed later are drawn in front and
    // start sooner: the wolf at 0, the golem at the very back at 0.15.
    const auto charging = [](const char* model, float size, Vec2 place, float delay) -> ui::Node {
        return Actor({model, size, kHalfLeft, "Walk", kMedium}).At(place).Do(cue::Enter({420, 60}, delay, 0.5f));
    };
    const ui::Node scene =
        ui::Box(Backcloth(theme::kMagic, 560), charging("golem2", 340, {120, -100}, 0.15f),
                charging("bat2", 230, {-160, -10}, 0.1f), charging("spider2", 270, {140, -180}, 0.05f),
                charging("wolf2", 300, {-80, -195}, 0));
    // Shares its row with the crash: this panel spans -512 to 28 and the other 36 to 512.
    return Panel({540, 400}, {-242, 222}, scene)
        .Add(Narration("intro_horde", 420, theme::kBodySize).At(-50, 180).Rotate(-2))
        .Do(cue::Sound(SfxType::Ground_Shoot, 0.1f));
}

// The load tumbles out from behind the crash's panel and down the page, toward the panel that follows.
ui::Node Spill(Vec2 from) {
    constexpr std::array kShapes{"00/0.", "111", "3", ".22/22.", "44", "33/33", "1"};
    ui::Node spill = ui::Box();
    for (std::size_t i = 0; i < kShapes.size(); ++i) {
        const float order = static_cast<float>(i);
        const float side = i % 2 == 0 ? 1 : -1;
        // Spreads the shapes from x -400 to 410, with even ones high and odd ones low, and the
        // remainder by 3 lowering some further so that no straight rows form. The first lands at
        // (-400, -220), the second at (-265, -690).
        const Vec2 place{-400 + order * 135, -420 + side * 200 - static_cast<float>(i % 3) * 70};
        // Enter adds its offset to the resting place, so `from - place` makes each shape start
        // exactly at `from`. Turns of 335 to 371 degrees, in alternating directions, are close to
        // a full circle and leave most shapes slightly tilted.
        spill.Add(Blocks(kShapes[i], 92)
                      .At(place)
                      .Do(cue::Pop(0.15f))
                      .Do(cue::Enter(from - place, 0.15f + order * 0.02f, 1, Ease::OutQuart))
                      .Do(cue::Turn(side * (335 + order * 6), 0.15f, 1.2f)));
    }
    // The group falls away as a whole while the last shapes are still settling, which works
    // because Leave moves the parent and Enter the children. The fall ends at 0.95 + 0.5 = 1.45,
    // when the group is hidden. The next panel is played at 1.0, in the middle of the fall.
    return spill.Do(cue::Leave({0, -1400}, 0.95f, 0.5f)).Do(cue::Hide(1.45f));
}

ui::Node Crash() {
    constexpr Vec2 kPlace{274, 222};
    // Subtracting the place gives all the flung things one origin, (0, -120) in the panel, near
    // the cart, whatever spot they end at.
    const auto flung = [](ui::Node thing, Vec2 place, float spin) -> ui::Node {
        return thing.At(place)
            .Do(cue::Enter(Vec2{0, -120} - place, 0.1f, 0.8f, Ease::OutExpo))
            .Do(cue::Turn(spin, 0.1f, 0.9f));
    };
    const ui::Node scene =
        ui::Box(Backcloth(theme::kPrimary, 480), theme::Icon("fx_burst", 420).At(0, -70).Do(cue::Pop(0.1f)),
                Drawing("cart", 340, 147).At(-30, -130).Do(cue::Turn(24, 0.1f, 0.3f)),
                flung(theme::Icon("cart_wheel", 110), {160, -110}, -300),
                flung(theme::Icon("portrait:penguin1", 210), {-100, 50}, 385));
    // The four blocks are added to the panel and not to the scene, so they can fly across the
    // frame, while the wheel and the penguin inside the scene are cut off by it.
    const ui::Node panel =
        Panel({476, 400}, kPlace, scene)
            .Add(flung(Block(0, 84), {60, 165}, 340), flung(Block(1, 84), {180, 100}, -380),
                 flung(Block(3, 72), {-200, -70}, 390), flung(Block(2, 72), {60, 40}, -340),
                 Noise("intro_crash", 290, theme::kDanger).At(40, -150).Rotate(-8).Do(cue::Pop(0.15f)))
            .Do(cue::Shake(14, 0.15f, 0.4f))
            .Do(cue::Sound(SfxType::BlockDestroy, 0.1f));
    // The spill must come first, so that the panel hides the point where the shapes appear.
    return ui::Box(Spill(kPlace), panel);
}

ui::Node Line() {
    constexpr std::array kAttributes{0, 0, 1, 1, 3, 3, 2, 2};
    constexpr float kSize = 116;
    constexpr float kRow = -160;
    // The moment when the row is complete and fires. The last of eight blocks starts at 7 * 0.045
    // = 0.315 and lands 0.2 later, at 0.515. A longer row or a slower fall needs a later value
    // here, or the flash comes before the row is full.
    constexpr float kFull = 0.55f;

    ui::Nodes blocks;
    ui::Nodes shots;
    for (std::size_t i = 0; i < kAttributes.size(); ++i) {
        const float column = static_cast<float>(i);
        // Centres the eight columns on zero: 3.5 is half of the last index, so x runs from -406 to
        // 406.
        const float x = (column - 3.5f) * kSize;
        const float rise = i % 2 == 0 ? 0 : -46;
        blocks.push_back(
            Block(kAttributes[i], kSize).At(x, kRow).Do(cue::Enter({0, 520}, column * 0.045f, 0.2f, Ease::InQuad)));
        // Each comet starts 220 below its resting place, at -150 or -196, which is about the
        // height of the block row, so it seems to shoot out of its block.
        shots.push_back(
            Comet(kAttributes[i], 130, 90).At(x, 70 + rise).Do(cue::Pop(kFull)).Do(cue::Enter({0, -220}, kFull, 0.5f)));
    }
    // The hit follows the shots by 0.15 seconds. One number drives both reactions: a spin of 35
    // also pushes the creature 35 to the left, so the left pair goes left and the right pair
    // right. The burst is a child of the portrait and moves along with it.
    const auto routed = [](const char* model, Vec2 place, float spin) -> ui::Node {
        return theme::Icon(std::string("portrait:") + model, 210)
            .At(place)
            .Add(theme::Icon("fx_burst", 130).At(0, -60).Do(cue::Pop(kFull + 0.15f)))
            .Do(cue::Turn(spin, kFull + 0.15f, 0.5f))
            .Do(cue::Leave({-spin, 50}, kFull + 0.15f, 0.5f, Ease::OutCubic));
    };
    // The shots lie behind the glow and the blocks, which hides where they start. The white fill
    // comes last, so its flash covers the whole scene.
    const ui::Node scene =
        ui::Box(Backcloth(theme::kAction, kPageWidth), routed("wolf2", {-320, 90}, 35),
                routed("spider2", {-100, 100}, 15), routed("golem2", {110, 100}, -15), routed("bat2", {330, 90}, -35),
                shots, theme::Glow(1500).Height(330).At(0, kRow).Do(cue::FadeIn(kFull, 0.1f)), blocks,
                theme::Sparkles({kPageWidth, 160}, 8).At(0, kRow).Do(cue::FadeIn(kFull, 0.1f)),
                ui::Fill(kWhite).Do(cue::Flash(kFull, 0.25f)));
    return Panel({kPageWidth, 500}, {0, -236}, scene)
        .Add(Narration("intro_line", 620, theme::kBodySize).At(-180, 238).Rotate(1.5f))
        .Do(cue::Shake(10, kFull, 0.3f))
        .Do(cue::Sound(SfxType::PlaceBlock, 0.25f))
        .Do(cue::Sound(SfxType::SpecialAttack, kFull));
}

ui::Node Stand() {
    // Heroes spring up from 360 below and overshoot a little. The penguin is listed last, so it
    // stands in front, yet it has the shortest delay and arrives first.
    const auto hero = [](const char* model, float size, Vec2 place, float yaw, float delay) -> ui::Node {
        return Actor({model, size, yaw, "Casting"}).At(place).Do(cue::Enter({0, -360}, delay, 0.3f, Ease::OutBack));
    };
    const ui::Node scene =
        ui::Box(Drawing("sky", 1, 1).Stretch(), theme::Rays(1300).At(0, -80), Drawing("hills", 1084, 220).At(0, -120),
                Prop("keep", 330).At(-370, -110), Drawing("woods", 1084, 180).At(0, -150),
                hero("boar1", 340, {370, -140}, kHalfLeft, 0.15f), hero("bee1", 340, {-160, -120}, kHalfRight, 0.1f),
                hero("penguin1", 420, {95, -150}, kFront, 0.05f));
    return Panel({kPageWidth, 410}, {0, -699}, scene)
        .Add(theme::Ribbon(theme::Title("intro_stand", 64), theme::kDanger)
                 .Size(880, 130)
                 .At(0, -172)
                 .Do(cue::Slam(0.2f)))
        .Do(cue::Sound(SfxType::Wind_Shoot, 0.05f));
}

ui::Node IntroLayout(IntroManager& intro) {
    ui::Nodes parts;
    for (const auto part : {Drive, Roar, Horde, Crash, Line, Stand}) {
        // The list is still empty for the first part only, so the drive alone starts visible. The
        // order here is the order of play and must match the entries of aniTime, which the manager
        // walks with the same index. Earlier parts stay on, so each new panel joins those before
        // it.
        parts.push_back(ui::Box().With<IntroPart>().Add(part()).Hidden(!parts.empty()).Ref(intro.curAnimatorArray));
    }
    return ui::Screen(theme::kScreenLayer, parts);
}

std::vector<Action> Prepare() {
    // These are the eight models that the parts above put on stage. A creature added to a panel
    // needs its name here to be warmed up with the rest.
    return WarmUpJobs({.models = {"penguin1", "boar1", "bee1", "dragon3", "golem2", "bat2", "spider2", "wolf2"},
                       .effects = {},
                       .map = {}});
}

}  // namespace

SceneDefinition IntroScene() {
    return {SceneName::kIntro, [](Object& root) { ui::Build<IntroManager>(root, IntroLayout); }, Prepare};
}

}  // namespace gridhold
