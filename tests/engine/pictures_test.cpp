/*
 * Follows pictures and text from their source to finished pixels: sheets are parsed and expanded,
 * pictures are rasterised with arguments, and UI trees are drawn through a sprite batch into an
 * offscreen target that is read back. Pictures are defined through static calls and found again by
 * name, so each test that defines some uses names of its own. The drawing tests build a tree, run
 * a frame, fill the batch and then compare single pixels, draw counts or whole bitmaps.
 */
#include "engine/render/pictures.h"

#include "engine/render/gl.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/picture_sheet.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_batch.h"
#include "engine/ui/graphic.h"
#include "engine/ui/system.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace gridhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

std::string HexAt(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = bitmap.At(x, y);
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2], pixel[3]);
}

TEST(PictureSheet, MistakesAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g/>\n@a", "s.art:1: this line comes before"},
        {"@a\n\n@a", "s.art:3: \"a\" is already drawn at s.art:1"},
        {"@a\n# note\n<rect fill='$B'/>", "s.art:3: no colour is given for $B"},
        {"@a\n<rect fill='#12345'/>", "s.art:2: #12345 is not a colour"},
        {"@a\n<rect x='{1/0}'/>", "s.art:2: cannot work out {1/0}"},
        {"@a\n<rect x='{min(1,gap)}'/>", "s.art:2: cannot work out"},
        {"@a\n<rect fill='RG(#fff,#000,5,5)'/>", "s.art:2: a gradient needs"},
        {"@a\n<use href='b'/>", "s.art:2: \"<use\" is not supported"},
        {"@a\n+b", "s.art:2: there is no picture \"b\""},
        {"@a\n+a", "s.art:2: \"a\" pastes itself"},
        {"@a\n<rect x='1/>", "s.art:1: broken tag"},
        {"@a\n<g>", "s.art:1: opening and closing tags"},
    };
    for (const auto& [sheet, problem] : cases) {
        PictureEntries entries;
        std::vector<std::string> problems;
        ParsePictureSheet("s.art", sheet, entries, problems);
        // Parsing and expanding add to the same list, and a sheet must yield exactly one problem
        // from both together. The lookup throws if "a" was not entered, so every sheet here has to
        // declare it, even one that fails to parse.
        ExpandPicture(entries, entries.at("a"), {}, problems);
        EXPECT_THAT(problems, ElementsAre(StartsWith(problem))) << sheet;
    }
}

TEST(Pictures, EveryShippedPictureIsWellFormed) {
    // Problems gather across calls, so those left by earlier work are taken out before the check
    // begins.
    Pictures::TakeProblems();
    // Without any names the loop below would check nothing and the test would pass.
    ASSERT_THAT(Pictures::Names(), testing::Not(IsEmpty()));
    // Some have no colours of their own and count on being given them.
    std::string colors = ":";
    for (char slot = 'A'; slot <= 'Z'; ++slot) colors += "ffffff,";
    for (const std::string& name : Pictures::Names()) Pictures::Check(name + colors);
    EXPECT_THAT(Pictures::TakeProblems(), IsEmpty());
}

TEST(Pictures, ArgumentsAndSizeReachTheDrawingThroughAnAlias) {
    Pictures::Define("test_frame", "fit edge=2 A=ff0000 B=0000ff",
                     "<rect width='{w}' height='{h}' fill='$A'/>\n"
                     "<rect x='{edge}' width='{max(w-2*(edge),0)}' height='{h}' fill='$B'/>");
    // The one argument goes to the first colour, $A, as half clear green. $B keeps its default
    // blue.
    Pictures::Define("test_alias", "", "+test_frame:00ff0080");
    // The size is in pixels and the last argument is pixels per unit, so the drawing sees w = 20 /
    // 0.5 = 40. With edge 8 the blue part starts at 8 units, or pixel 4, and is 40 - 16 = 24 units
    // wide, so it ends before pixel 16.
    const Bitmap bitmap = Pictures::Rasterise("test_alias:edge=8", 20, 4, 0.5f);
    // The colour channels are multiplied by alpha: ff at alpha 80 is stored as 80.
    EXPECT_EQ(HexAt(bitmap, 3, 1), "00800080");
    EXPECT_EQ(HexAt(bitmap, 4, 1), "0000ffff");
    EXPECT_EQ(HexAt(bitmap, 16, 1), "00800080");
}

TEST(Pictures, AnOutlineGoesRoundTheShapeAndFurtherBelow) {
    Pictures::Define("test_square", "line=4", "<rect width='100' height='100' fill='#fff'/>");
    // The bitmap grows to make room for the outline, so places are counted from its middle. The
    // square covers the rows from middle - 10 to middle + 9. Row middle - 14 is the fourth above
    // it and still outlined, middle - 16 is clear, but middle + 16, the seventh below, is
    // outlined.
    const Bitmap bitmap = Pictures::Rasterise("test_square", 20, 20);
    const int middle = bitmap.width / 2;
    EXPECT_EQ(HexAt(bitmap, middle, middle), "ffffffff");
    EXPECT_EQ(HexAt(bitmap, middle, middle - 14), "251a45ff");
    EXPECT_EQ(HexAt(bitmap, middle, middle - 16), "00000000");
    EXPECT_EQ(HexAt(bitmap, middle, middle + 16), "251a45ff");
    EXPECT_EQ(Pictures::Rasterise("test_square:line=0", 20, 20).width, 20);
}

TEST(TextLayout, BrokenTextIsShownRatherThanTrusted) {
    // The last two bytes begin a three-byte UTF-8 character that never ends. They count as one
    // character after the "a".
    EXPECT_EQ(LayOutText("a\xEA\xB0", 20).characters.size(), 2u);
    // Only the complete tag with a hex colour is taken out. The named colour and the unfinished
    // tag stay as plain text.
    EXPECT_EQ(PlainText("<color=#ff0>a</color> <color=red>b <color="), "a <color=red>b <color=");
    EXPECT_EQ(LayOutText("abc", 20, TextAlign::Left, 0).lineCount, 3);
}

// The view is 1080 by 1920 units, drawn at a tenth of that.
class DrawingTest : public EngineTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so nothing is drawn without a
    // working context.
    void SetUp() override { ASSERT_EQ(context.Problem(), ""); }

    Bitmap Shoot(const ui::Node& node) {
        SceneRoot().DestroyChildren();
        ui::Build(SceneRoot(), ui::Screen(0, ui::Fill(Color::Hex(0)), node));
        host.RunFrame();
        const gl::RenderTarget target({108, 192});
        // Made on the first shot, after SetUp has checked the context, and then kept, so a later
        // shot in the same test meets whatever the batch remembers from earlier ones.
        if (!batch) batch.emplace();
        // Reset after the frame has run, so that the counts cover this drawing alone.
        gl::FrameCounters() = {};
        batch->Begin(ui::CanvasSize(), 0.1f);
        ui::Draw(*batch);
        target.Bind();
        batch->End();
        return {108, 192, target.ReadPixels()};
    }

    // From the middle of the view, in units, y up.
    static std::string ColorAt(const Bitmap& shot, int x, int y) {
        // Whole-number division picks the pixel: x = 95 gives (540 + 95) / 10 = 63, and y = 95
        // gives row 86 because rows run downwards. Alpha is cut off.
        return HexAt(shot, (540 + x) / 10, (960 - y) / 10).substr(0, 6);
    }

    // Declared before the batch, so it is destroyed after it and the batch can still reach its
    // context while it goes.
    OffscreenContext context;
    std::optional<SpriteBatch> batch;
};

TEST_F(DrawingTest, ColoursMultiplyGroupsFadeAndMasksClip) {
    Pictures::Define("test_yellow", "", "<rect width='100' height='100' fill='#ff0'/>");
    const Bitmap shot =
        Shoot(ui::Box(ui::Picture("test_yellow").Size(600).Tint(Color::Hex(0x00FFFF))).Size(200).Clip().Alpha(0.6f));
    // Yellow times cyan leaves green, and 0.6 of 255 over black is 153, or 99 in hex. The clipping
    // box reaches 100 from the middle, so 105 is black although the picture is 600 wide.
    EXPECT_EQ(ColorAt(shot, 95, 95), "009900");
    EXPECT_EQ(ColorAt(shot, 105, 95), "000000");
}

TEST_F(DrawingTest, SlicesKeepTheirBordersAndFillsShowTheirShare) {
    Pictures::Define("test_sliced", "slice=30,0,10,0",
                     "<rect width='100' height='100' fill='#00f'/><rect width='20' height='100' fill='#f00'/>");
    const Bitmap sliced = Shoot(ui::Picture("test_sliced").Size(800, 200).Filled(FillFrom::Left, 0.75f));
    // The picture starts at -400 and its red strip keeps its width of 20, ending at -380.
    // Stretched with the rest, eight times, it would reach -240. Three quarters of 800 is 600, so
    // the fill is cut at x = 200.
    EXPECT_EQ(ColorAt(sliced, -385, 0), "ff0000");
    EXPECT_EQ(ColorAt(sliced, -375, 0), "0000ff");
    EXPECT_EQ(ColorAt(sliced, 195, 0), "0000ff");
    EXPECT_EQ(ColorAt(sliced, 205, 0), "000000");

    // The share of 0.3 is 108 degrees, clockwise from the top. The points tested lie at about 45,
    // 101, 135 and 349 degrees, so only the first two are filled.
    const Bitmap pie = Shoot(ui::Fill(kWhite).Size(400).Filled(FillFrom::Radial, 0.3f));
    EXPECT_EQ(ColorAt(pie, 185, 185), "ffffff");
    EXPECT_EQ(ColorAt(pie, 185, -35), "ffffff");
    EXPECT_EQ(ColorAt(pie, 100, -100), "000000");
    EXPECT_EQ(ColorAt(pie, -35, 185), "000000");
}

TEST_F(DrawingTest, TextIsCentredAndOutlined) {
    const Bitmap shot = Shoot(ui::Label("<color=#f00>I</color>", 600));
    // The points are mirrored about the middle, so a letter set off centre fails on one side. The
    // colour tag changes the letter and not its outline.
    EXPECT_EQ(ColorAt(shot, 0, 180), "ff0000");
    EXPECT_EQ(ColorAt(shot, 0, -180), "ff0000");
    EXPECT_EQ(ColorAt(shot, 85, 0), "251a45");
    EXPECT_EQ(ColorAt(shot, -85, 0), "251a45");
    EXPECT_EQ(ColorAt(shot, 200, 0), "000000");
}

TEST_F(DrawingTest, ALongListCostsOnlyWhatIsInView) {
    ui::Node cards = ui::Column(0);
    for (int i = 0; i < 200; ++i) cards.Add(ui::Fill(kWhite).Size(200).Add(ui::Label("7", 100)));
    Shoot(ui::Scroll(cards).Size(600));
    // The 200 cards need at least 400 triangles for their backgrounds alone, so the limit of 30
    // holds only if cards outside the view are left out.
    EXPECT_LE(gl::FrameCounters().drawCalls, 2);
    EXPECT_LE(gl::FrameCounters().triangles, 30);
}

TEST_F(DrawingTest, ARedefinedPictureIsDrawnAnew) {
    // Both rounds use the same name and the same batch, so a copy kept from the first round would
    // show red in the second.
    for (const std::string color : {"ff0000", "00ff00"}) {
        Pictures::Define("test_changing", "", "<rect width='100' height='100' fill='#" + color + "'/>");
        EXPECT_EQ(ColorAt(Shoot(ui::Picture("test_changing")), 0, 0), color);
    }
}

// The largest difference of a colour channel between two pictures of one size.
int Difference(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        // Every fourth byte is alpha and is passed over.
        if (i % 4 != 3) most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
    }
    return most;
}

TEST_F(DrawingTest, AStillStretchIsDrawnFromAPictureThatFollowsEveryChange) {
    // Layers of light over a page, with one in the middle that keeps changing.
    ui::Build(SceneRoot(), ui::Screen(0, ui::Picture("page").Stretch(),
                                      ui::Picture("halo").Size(900).Tint(Color::Hex(0xff6040, 0.7f)).Name("Halo"),
                                      ui::Fill(kWhite.WithAlpha(0.5f)).Size(300).Name("Flicker"),
                                      ui::Picture("sunburst").Size(1000).Tint(kWhite.WithAlpha(0.4f)).Name("Rays"),
                                      ui::Fill(Color::Hex(0x2040ff, 0.3f)).Size(1000)));
    const gl::RenderTarget target({108, 192});
    const auto draw = [&](SpriteBatch& with) {
        host.RunFrame();
        with.Begin(ui::CanvasSize(), 0.1f);
        ui::Draw(with);
        target.Bind();
        // The target is cleared after ui::Draw and the picture still appears, because it is End
        // that draws what the batch has gathered.
        gl::Clear({0, 0, 0, 1});
        with.End(Color{0, 0, 0, 1});
        return Bitmap{108, 192, target.ReadPixels()};
    };
    // What a batch that has kept nothing draws.
    const auto afresh = [&] {
        SpriteBatch fresh;
        return draw(fresh);
    };
    // Hides the fixture's batch and lives through the whole test, since stretches are kept only
    // after several draws in which they did not change.
    SpriteBatch batch;
    ui::Graphic& flicker = *SceneRoot().Find("Flicker")->Get<ui::Graphic>();

    const Bitmap first = draw(batch);
    EXPECT_EQ(batch.StillLayerCount(), 0);
    for (int frame = 0; frame < 6; ++frame) {
        flicker.SetAlpha(frame % 2 == 0 ? 0.5f : 0.3f);
        draw(batch);
    }
    // Back to the alpha of the first draw, so that the kept result can be compared with it. The
    // difference of 2 levels allows for rounding.
    flicker.SetAlpha(0.5f);
    const Bitmap kept = draw(batch);
    EXPECT_EQ(batch.StillLayerCount(), 2) << "the stretches under the flicker and over it";
    EXPECT_LE(Difference(kept, first), 2);

    SceneRoot().Find("Halo")->Get<ui::Graphic>()->SetColor(Color::Hex(0x40ff60, 0.7f));
    const Bitmap changed = draw(batch);
    EXPECT_GT(Difference(changed, kept), 40);
    EXPECT_LE(Difference(changed, afresh()), 2);
    SceneRoot().Find("Rays")->SetActive(false);
    // Enough frames for the stretches to be kept again without the rays. The result must still
    // match a batch with no past.
    for (int frame = 0; frame < 6; ++frame) draw(batch);
    EXPECT_LE(Difference(draw(batch), afresh()), 2);
}

TEST_F(DrawingTest, TheAtlasStaysInItsBudgetAndKeepsWhatIsInUse) {
    constexpr int kPage = 64;
    SpriteAtlas atlas(kPage);
    atlas.Add("kept", Bitmap::Blank(8, 8), {});
    for (int frame = 0; frame < 500; ++frame) {
        atlas.StartFrame();
        // Looking the sprite up in each frame marks it as in use, which is what saves it while
        // others are dropped to stay within the budget.
        ASSERT_NE(atlas.Find("kept"), nullptr);
        // Widths run from 1 to 70, so some bitmaps are wider than a page of 64.
        atlas.Add(std::to_string(frame), Bitmap::Blank(1 + frame % 70, 1 + frame % 19), {});
        ASSERT_LE(atlas.PixelCount(), SpriteAtlas::kPageBudget * kPage * kPage);
    }
    // One frame may need more than the budget; none of it may be lost.
    for (int i = 0; i < 10; ++i) atlas.Add(fmt::format("large{}", i), Bitmap::Blank(kPage, kPage), {});
    EXPECT_NE(atlas.Find("large0"), nullptr);
}

}  // namespace
}  // namespace gridhold
