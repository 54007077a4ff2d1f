/*
 * Checks drawing from the art texts up to the finished pixels. The first tests feed short texts or
 * sample values straight to the readers, the pose sampler and the particle sampler, with no scene.
 * The WorldDrawing tests add a scene with one tilted camera, and DrawnFrame adds an offscreen
 * context and a renderer on top of that. Its tests build objects under the scene root, run frames
 * on the host where time has to pass, then draw and judge the colour of chosen pixels. Drawing
 * does not advance the scene, so a test decides separately how much time passes and when a picture
 * is taken.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_effect.h"
#include "engine/particles/particles.h"
#include "engine/render/camera.h"
#include "engine/render/map/map.h"
#include "engine/render/model/pose.h"
#include "engine/render/model_view.h"
#include "engine/render/model_window.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/render/scenery.h"
#include "engine/ui/graphic.h"
#include "engine/ui/node.h"
#include "support/engine_test.h"

namespace gridhold {
namespace {

using namespace render;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reads the entry called "it" from a text that goes by the name "file", which is why the expected
// messages start with "file:" and a line number. Mistakes are added to the caller's list, so
// several reads can share one. If the entry can't be found, a default Thing comes back and the
// caller can still use it.
template <class Thing>
Thing ReadText(const char* keyword, std::string_view text, Problems& problems) {
    Book book(keyword);
    book.AddText("file", text, problems);
    const auto entry = book.Find("it", problems);
    return entry ? Thing::Read(*entry, problems) : Thing();
}

TEST(ArtFiles, MistakesAreReportedWithTheirFileAndLine) {
    // Lines count from 1, and blank lines and notes count too: in the second case the cone stands
    // after a model line, an empty line and a note, hence "file:4".
    const std::pair<const char*, const char*> cases[] = {
        {"ball a\nmodel it", "file:1: expected a 'model' line"},
        {"model it\n\n# note\ncone a", "file:4: there is no shape 'cone'"},
        {"model it\nball a s=1,x,1", "file:2: 'x' is not a number"},
        {"model it A=ff0000\nball a c=A/B", "file:2: 'B' is neither a colour"},
        {"model it\nball a in=b\nball b", "file:2: no earlier part is called 'b'"},
        {"model it\ndecal eye", "file:2: a decal needs a part"},
        {"model it\ntube a pts=0,0,0,1", "file:2: 'pts' has too few points"},
        {"model it\ntube a pts=0,0,0;0,1,0,1", "file:2: '0,0,0' has too few numbers"},
        {"model it\nball a n=1", "file:2: 'n' must be from 3"},
        {"model it\nball a ring=3,7", "file:2: 'ring' is"},
        {"model it\nball a colour=ff0000", "file:2: 'ball' has no option 'colour'"},
        {"model it\nmodel it", "file:2: the model needs a name of its own"},
        {"model it from=gone", "file:1: there is no model 'gone'"},
        {"model it\nuse it", "file:2: 'it' is made from itself"},
    };
    for (const auto& [text, expected] : cases) {
        Problems problems;
        // The mesh is asked for even though the text is faulty, so a model with a mistake must
        // still survive being built. ElementsAre with a single matcher also demands that one
        // mistake gives one message, without others following from it.
        ReadText<Model>("model", text, problems).MeshAt(Detail::Close);
        EXPECT_THAT(problems, ElementsAre(HasSubstr(expected))) << text;
    }

    // The three reads share one list, so the expected messages stand in the order of the reads.
    Problems problems;
    ReadText<PoseClip>("clip", "clip it\nall y=.5:1,.2:0", problems);
    ReadText<Effect>("effect", "effect it\nstream spark rate=0", problems);
    ReadText<Map>("map", "map it\nriver p=0,0", problems);
    EXPECT_THAT(problems,
                ElementsAre(HasSubstr("file:2: the keys"), HasSubstr("file:2: 'rate'"), HasSubstr("file:2: a map")));
}

TEST(ArtFiles, ThoseOfTheGameAreSoundAndNameOnlyWhatExists) {
    EXPECT_THAT(Models().Check(), IsEmpty());
    EXPECT_THAT(PoseClips().Check(), IsEmpty());
    EXPECT_THAT(Effects().Check(), IsEmpty());
    EXPECT_THAT(Maps().Check(), IsEmpty());

    // A model counts as sound here if it has parts. Parts without a picture are skipped.
    // Pictures::Check hands nothing back at this point; what it finds is collected by
    // TakeProblems() at the end of the test, so that last expectation must stay behind all the
    // loops.
    const auto checkModel = [](const std::string& name) {
        EXPECT_FALSE(Models().Get(name).parts.empty()) << name;
        for (const Part& part : Models().Get(name).parts) {
            if (!part.picture.empty()) Pictures::Check(part.picture);
        }
    };
    std::ranges::for_each(Models().Names(), checkModel);
    for (const std::string& name : Effects().Names()) {
        for (const EffectLayer& layer : Effects().Get(name).layers) {
            // The same field names a model when the layer is solid and a picture otherwise, so
            // each kind has to be looked up in its own place.
            layer.solid ? checkModel(layer.picture) : Pictures::Check(layer.picture);
        }
    }
    for (const std::string& name : Maps().Names()) {
        const Map& map = Maps().Get(name);
        for (const Map::Prop& prop : map.props) EXPECT_FALSE(Models().Get(prop.model).parts.empty()) << prop.model;
        for (const Map::Paint& paint : map.paints) Pictures::Check(paint.picture);
        for (const Map::Cloud& cloud : map.clouds) Pictures::Check(cloud.picture);
    }
    EXPECT_THAT(Pictures::TakeProblems(), IsEmpty());
}

// The wing sits at x = 1 and its child another 1 further out, so the tips rest at x = 2 and,
// mirrored, x = -2. A quarter roll about the wing's pivot lifts each tip to height 1 straight
// above that pivot, at x = 1 and x = -1, which is rest.x / 2. A mirrored side that rolled the same
// way round would go down to -1 instead.
TEST(Poses, MirroredPartsMoveMirroredAndCarryTheirChildrenOnce) {
    Problems problems;
    const auto model = ReadText<Model>("model", "model it\nball wing p=1,0,0 m\nball wing2 in=wing p=1,0,0", problems);
    const auto clip = ReadText<PoseClip>("clip", "clip it\nwing roll=0,90", problems);
    const Mesh& mesh = model.MeshAt(Detail::Field);
    Pose pose;
    SamplePose(mesh, clip, 1, 0, pose);
    for (const int tip : {3, 4}) {
        const Vec3 rest = mesh.joints[tip].pivot;
        EXPECT_LT(glm::distance(space::Apply(pose.joints[tip], rest), Vec3(rest.x / 2, 1, 0)), 1e-4f);
        // The first column's x is the cosine of the turn: 0 for 90 degrees, but -1 for 180, which
        // is what a child would show if its parent's roll were applied to it twice.
        EXPECT_NEAR(pose.joints[tip][0].x, 0, 1e-4f) << "turned by a quarter, not by a half";
    }
}

// Gives each test a camera above the ground, tilted 63.5 degrees downwards. The camera member is
// initialised before the constructor's body runs, so the body can already place its owner.
class WorldDrawing : public EngineTest {
protected:
    WorldDrawing() { camera.Owner().SetPosition({0, 22.3f, -12.1f}).SetRotation(Euler(63.5f, 0, 0)); }

    Camera& camera = SceneRoot().AddChild("Camera").Add<Camera>();
};

// All three screens give the view 1080 pixels of width: the last is 1200 wide but its viewport
// spans 0.05 to 0.95, and 0.9 * 1200 = 1080. The same corner must therefore lie equally far from
// the screen's centre each time, however tall the screen is.
TEST_F(WorldDrawing, TheCameraKeepsItsWidthAndItsRaysComeBack) {
    const Vec3 corner(4, 0, -7);
    const std::pair<Vec2, Box2> screens[] = {
        {{1080, 1920}, {{0, 0}, {1, 1}}}, {{1080, 2400}, {{0, 0}, {1, 1}}}, {{1200, 1920}, {{0.05f, 0}, {0.95f, 1}}}};
    for (const auto& [size, viewport] : screens) {
        Application::Get().SetScreenSize(size);
        camera.viewport = viewport;
        const Vec3 seen = camera.WorldToScreenPoint(corner);
        EXPECT_NEAR(seen.x - size.x / 2, 407, 1);
        EXPECT_NEAR(seen.y - size.y / 2, -548, 1);
        // The z of the screen point carries the depth, which the way back needs. The ground ray
        // gets by without it because the corner lies at height 0.
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(seen, seen.z), corner), 1e-3f);
        EXPECT_LT(glm::distance(camera.ScreenPointToGround(seen).value(), corner), 1e-3f);
    }
    // A plane at height 30 lies above the camera at 22.3, and a ray that points down can't meet
    // it, so there must be no result rather than a point behind the camera.
    EXPECT_FALSE(camera.ScreenPointToGround({0, 0}, 30));
}

// The comet is given its effect when added and plays without a call to Play(), while the other one
// is named afterwards and started by hand. Stop() and hiding the owner must show in IsPlaying() at
// once, as no frame runs between them and the check.
TEST_F(WorldDrawing, AnEffectEndsByItselfOrWhenStoppedOrHidden) {
    auto& hit = SceneRoot().AddChild("Hit").Add<ParticleEffect>();
    auto& comet = SceneRoot().AddChild("Comet").Add<ParticleEffect>("line_shot_fire");
    hit.effect = "hit_fire";
    hit.Play();
    host.RunFor(0.1);
    EXPECT_TRUE(hit.IsPlaying());
    host.RunFor(2);
    EXPECT_FALSE(hit.IsPlaying());
    EXPECT_TRUE(comet.IsPlaying());
    comet.Stop();
    EXPECT_FALSE(comet.IsPlaying());
    comet.Play();
    comet.Owner().SetActive(false);
    EXPECT_FALSE(comet.IsPlaying());
}

// The object moves one unit a second, so a particle's x equals the moment of its birth. Ten births
// a second with a life of 0.45 leave those born after 5.02 - 0.45 = 4.57 alive, and feeding ended
// at 4.85: that leaves 4.6, 4.7 and 4.8. Without the stop, 4.9 and 5.0 would be there too; without
// the trail, all would sit at the object's present place, 5.02.
TEST(Particles, AStreamIsLeftWhereItsObjectWasAndStopsBeingFed) {
    Problems problems;
    const auto effect = ReadText<Effect>("effect", "effect it\nstream spark rate=10 life=.45", problems);
    render::Playback playback;
    for (int i = 0; i <= 100; ++i) playback.trail.Record(0.05f * i, {0.05f * i, 0, 0});
    playback.age = 5.02f;
    playback.stopAge = 4.85f;
    std::vector<Particle> particles;
    SampleLayer(effect, 0, playback, space::Move({5.02f, 0, 0}), particles);
    ASSERT_EQ(particles.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(particles[i].position.x, 4.6f + 0.1f * i, 1e-3f);
}

// llvmpipe and softpipe are Mesa's software renderers. The word "Mesa" alone must not decide,
// since drivers for real cards carry it too, and an empty name is treated as a card.
TEST(Antialiasing, SamplesOnAGraphicsCardAndTheFilterOnTheProcessor) {
    const std::pair<std::string_view, Antialiasing> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", Antialiasing::Filter},
        {"softpipe", Antialiasing::Filter},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Antialiasing::Samples},
        {"AMD Radeon RX 580 Series (radeonsi, polaris10)", Antialiasing::Samples},
        {"", Antialiasing::Samples},
    };
    for (const auto& [renderer, expected] : cases) EXPECT_EQ(AffordableAntialiasing(renderer), expected) << renderer;
}

// The context is declared before the renderer, so it is created first and destroyed last, and the
// renderer's resources go while their context still exists. The renderer is optional because it
// may be built only once the context is known to work, and because tests replace it to try another
// antialiasing.
class DrawnFrame : public WorldDrawing {
protected:
    void SetUp() override {
        ASSERT_EQ(context.Problem(), "");
        Application::Get().SetScreenSize({270, 480});
        renderer.emplace(Antialiasing::Off);
    }

    // Draws a new frame for each probe and overwrites the figures, so these belong to the latest
    // probe. Screen points count up from the bottom and bitmap rows down from the top: in a frame
    // 480 high, y = 0 is row 479.
    glm::ivec3 ColorAt(Vec2 screenPoint) {
        figures = renderer->DrawFrame();
        const Bitmap frame = renderer->ReadFrame();
        const auto* pixel =
            frame.At(static_cast<int>(screenPoint.x), frame.height - 1 - static_cast<int>(screenPoint.y));
        return {pixel[0], pixel[1], pixel[2]};
    }
    glm::ivec3 ColorOf(Vec3 point) { return ColorAt(camera.WorldToScreenPoint(point)); }

    OffscreenContext context;
    std::optional<Renderer> renderer;
    FrameFigures figures;
};

// The channel is an index into red, green and blue, and it must beat both others by more than 20.
// The remainder wraps round: for blue, 2, the others are 0 and 1. A colour of 90, 120, 95 is
// mostly green, while 100, 120, 95 is not.
MATCHER_P(IsMostly, channel, "") {
    return arg[channel] > arg[(channel + 1) % 3] + 20 && arg[channel] > arg[(channel + 2) % 3] + 20;
}
constexpr int kRed = 0;
constexpr int kGreen = 1;
constexpr int kBlue = 2;

TEST_F(DrawnFrame, AFullBoardTakesFewDrawsAndItsMapFollowsAShake) {
    SceneRoot().AddChild("Map").Add<Scenery>("stage_2_0");
    // Counting starts at 1 to leave the first cell, at x = -3.5 and z = 0.5, empty for the blue
    // probe. The red probe falls on block 27: column 3 gives x = -0.5 and row 3 gives z = -2.5.
    for (int i = 1; i < 64; ++i) {
        const int row = i / 8;
        SceneRoot().AddChild("Block").SetPosition({i % 8 - 3.5f, 0.2f, 0.5f - row}).Add<ModelView>("block_0");
    }
    host.RunFrame();
    // The first shake is zero and gives the plain view. Each probe is projected through the camera
    // as it then stands, so the same world points must keep their colours after the move. The draw
    // count checked afterwards is that of the last probe, and with 63 blocks it can hold only if
    // blocks share draws.
    for (const Vec3& shake : {Vec3(0), Vec3(0.9f, 0.4f, -0.7f)}) {
        camera.Owner().SetPosition(camera.Owner().Position() + shake);
        EXPECT_THAT(ColorOf({-3.5f, 0, 0.7f}), IsMostly(kBlue)) << "the empty cell";
        EXPECT_THAT(ColorOf({-0.85f, 0.67f, -2.6f}), IsMostly(kRed)) << "a block's top";
    }
    EXPECT_LE(figures.drawCalls, 6);
}

TEST_F(DrawnFrame, TheHardestShakeStillFindsTheMapAtTheEdgeOfTheScreen) {
    SceneRoot().AddChild("Map").Add<Scenery>("stage_2_0");
    host.RunFrame();
    camera.Owner().SetPosition(camera.Owner().Position() + Vec3(3, 0, 0));
    renderer->DrawFrame();
    const Bitmap frame = renderer->ReadFrame();
    // Past the end of the baked picture every row would be one smear.
    int variedRows = 0;
    // Compares two pixels seven columns apart at the right edge of each row. In a smear they would
    // be equal; here more than a tenth of the rows must differ by over 4 in green.
    for (int y = 0; y < frame.height; ++y) {
        variedRows += std::abs(frame.At(frame.width - 1, y)[kGreen] - frame.At(frame.width - 8, y)[kGreen]) > 4;
    }
    EXPECT_GT(variedRows, frame.height / 10);
}

TEST_F(DrawnFrame, ShowsWhatHappenedInFramesThatWereNotDrawn) {
    auto rules = std::make_shared<AnimatorController>();
    rules->AddLoop("Idle", 1).AddFinal("Die", 0.5f);
    Object& creature = SceneRoot().AddChild("Creature").SetPosition({3, 0, 0});
    creature.Add<Animator>(rules);
    creature.Add<ModelView>("bush").clip = "Idle";
    EXPECT_THAT(ColorOf({3, 0.3f, 0}), IsMostly(kGreen));

    creature.Get<Animator>()->Play("Die");
    Object& shot = SceneRoot().AddChild("Shot").SetPosition({0, 0, -20});
    shot.Add<ParticleEffect>("line_shot_fire");
    // Sixty steps of a third carry the shot 20 units, from z = -20 to 0, with no drawing in
    // between. The ribbon at z = -3 must thus come from the recorded movement and not from earlier
    // pictures.
    for (int frame = 0; frame < 60; ++frame) {
        shot.SetPosition(shot.Position() + kForward / 3.0f);
        host.RunFrame();
    }
    // The scene has no map, so the pixel near the corner shows bare background, and the creature's
    // place must match it exactly.
    EXPECT_EQ(ColorOf({3, 0.1f, 0}), ColorAt({1, 1})) << "the dead have faded";
    EXPECT_THAT(ColorOf({0, 0, -3}), IsMostly(kRed)) << "the ribbon";
}

TEST_F(DrawnFrame, TheInterfaceShowsModelsBetweenBlackBars) {
    Application::Get().SetScreenSize({400, 480});
    // The view takes 0.675 of 400 pixels, which is 270, from x = 65 to 335. The probe at x = 30
    // therefore lies in the left bar. With four interface units to a pixel, the two pictures are
    // centred 120 pixels above and below the middle.
    camera.viewport = {{0.1625f, 0}, {0.8375f, 1}};
    const auto addBush = [](Object& window) { window.AddChild("Model").Add<ModelView>("bush"); };
    ui::Build(SceneRoot(), ui::Screen(0, ui::Picture("portrait:bush").Size(400).At(0, 480),
                                      ui::Node().Size(400).At(0, -480).With<ModelWindow>().Do(addBush)));
    EXPECT_THAT(ColorAt({200, 352}), IsMostly(kGreen));
    EXPECT_THAT(ColorAt({200, 120}), IsMostly(kGreen));
    EXPECT_THAT(ColorAt({200, 240}), IsMostly(kBlue)) << "a window's model is not in the world";
    EXPECT_EQ(ColorAt({30, 240}), glm::ivec3(0));
}

TEST_F(DrawnFrame, EachWindowShowsItsOwnModelHoweverEdgesAreSmoothed) {
    const auto holding = [](const char* model) {
        return [model](Object& window) { window.AddChild("Model").Add<ModelView>(model); };
    };
    ui::Build(SceneRoot(), ui::Screen(0, ui::Node().Size(500).At(-280, 0).With<ModelWindow>().Do(holding("bush")),
                                      ui::Node().Size(500).At(280, 0).With<ModelWindow>().Do(holding("block_1"))));
    // Each round puts a new renderer on the same scene. Several frames are drawn with it so that a
    // mix-up between the two windows that appears only after the first frame is caught as well.
    for (const Antialiasing antialiasing : {Antialiasing::Off, Antialiasing::Filter, Antialiasing::Samples}) {
        renderer.emplace(antialiasing);
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_THAT(ColorAt({75, 240}), IsMostly(kGreen)) << NameOf(antialiasing);
            EXPECT_THAT(ColorAt({195, 240}), IsMostly(kBlue)) << NameOf(antialiasing);
        }
    }
}

TEST_F(DrawnFrame, TheEdgeFilterSoftensEdgesAndLeavesTheRestAlone) {
    // The block is turned by 30 degrees so that its edges run aslant across the pixel grid and
    // have stairs to soften.
    SceneRoot().AddChild("Block").SetPosition({0, 0.2f, 0}).SetRotation(Euler(0, 30, 0)).Add<ModelView>("block_0");
    host.RunFrame();
    const auto draw = [&](Antialiasing antialiasing) {
        renderer.emplace(antialiasing);
        renderer->DrawFrame();
        return renderer->ReadFrame();
    };
    const Bitmap sharp = draw(Antialiasing::Off);
    const Bitmap soft = draw(Antialiasing::Filter);
    // How far the colour steps from each pixel to the next along the rows: stairs make big steps.
    const auto steps = [](const Bitmap& frame) {
        long total = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 1; x < frame.width; ++x) {
                for (int channel = 0; channel < 3; ++channel) {
                    total += std::abs(frame.At(x, y)[channel] - frame.At(x - 1, y)[channel]);
                }
            }
        }
        return total;
    };
    int changed = 0;
    // Steps over four bytes a pixel but compares three, leaving alpha out. In a frame of 270 by
    // 480 fewer than 6480 pixels may differ.
    for (std::size_t i = 0; i < sharp.rgba.size(); i += 4) {
        changed += !std::equal(&sharp.rgba[i], &sharp.rgba[i] + 3, &soft.rgba[i]);
    }
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, sharp.width * sharp.height / 20) << "only along edges";
    EXPECT_LT(steps(soft), steps(sharp));
}

TEST_F(DrawnFrame, AnInterfaceThatHidesTheWholeViewLeavesTheWorldUndrawn) {
    SceneRoot().AddChild("Map").Add<Scenery>("stage_2_0");
    host.RunFrame();
    const glm::ivec3 emptyCell = ColorOf({-3.5f, 0, 0.7f});
    // Copied now because the next probe overwrites the figures.
    const int worldDraws = figures.drawCalls;
    ui::Build(SceneRoot(),
              ui::Screen(0, ui::Fill(Color::Hex(0xff2020)).Name("Cover"), ui::Fill(kWhite.WithAlpha(0.2f)).Size(100)));
    // The middle lies under the small translucent fill too. A fifth of white over ff2020 still
    // leaves red well ahead, and this second fill must not keep the opaque cover from hiding the
    // world.
    EXPECT_THAT(ColorAt({135, 240}), IsMostly(kRed));
    EXPECT_LT(figures.drawCalls, worldDraws);

    // Once the cover lets light through, the world has to be drawn again. Half of the cover's own
    // blue, 32, is just 16, so a blue above 40 must come from the cell behind it.
    SceneRoot().Find("Cover")->Get<ui::Graphic>()->SetAlpha(0.5f);
    const glm::ivec3 seenThrough = ColorOf({-3.5f, 0, 0.7f});
    EXPECT_GT(seenThrough[kRed], emptyCell[kRed] + 40);
    EXPECT_GT(seenThrough[kBlue], 40);
    SceneRoot().Find("Cover")->SetActive(false);
    EXPECT_EQ(ColorOf({-3.5f, 0, 0.7f}), emptyCell);
}

}  // namespace
}  // namespace gridhold
