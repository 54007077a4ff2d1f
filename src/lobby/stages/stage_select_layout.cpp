/*
 * Builds the node tree of the stage selection page and wires it to an AdventureUIHandler. Small
 * helpers make single widgets; Layout places them, binds taps to the handler's methods and uses
 * Ref to hand the handler the nodes it has to change later. Nothing here decides which stage is
 * shown: the map, title and sky are laid out with starting values.
 */
#include "foundation/data/constants.h"
#include "foundation/data/ids.h"
#include "foundation/widgets/widgets.h"
#include "lobby/stages/adventure_ui_handler.h"
#include "lobby/stages/stage_boxes.h"

namespace gridhold {

using namespace theme;

namespace {

constexpr float kIslandSize = 780;
// Shared by the start button and the lock note, and its height by the box button, so the bottom
// row keeps its shape whichever of them shows.
constexpr Vec2 kStartSize{580, 172};

ui::Node BrowseButton(const char* name, const char* icon, Action action) {
    return RoundButton(icon, kAction, std::move(action), 124).Name(name);
}

ui::Node StartButton(Action action) {
    // The caption, gap and price plate take 230 + 28 + 180 = 438 of the button's 580, so a longer
    // caption must fit its own 230 rather than push the plate. The tag only displays the price; a
    // tap runs nothing but the action.
    const ui::Node face = ui::Row(28, Caption("stage_start", 64).Size(230, 80).NoWrap(),
                                  ui::Picture("rounded:r=30")
                                      .Tint(kPrimary.Dark().WithAlpha(0.6f))
                                      .Size(180, 92)
                                      .Add(PriceTag(ItemId::kEnergy, CONSTANTS::startEnergyPrice, kHeadingSize)));
    return ButtonOf(face, kPrimary, std::move(action)).Name("stage_start").Size(kStartSize).With<Pulse>(0.015f, 1.8f);
}

// Stands in the start button's place.
ui::Node LockNote() {
    // The icon ends at 36 + 84 = 120 from the left, which is why the caption's left inset is 140.
    return Well()
        .Size(kStartSize)
        .Add(Icon("icon_lock", 84).Anchor(ui::kLeft).At(36, 0),
             Caption("stage_locked", kValueSize).Tint(kPaleText).Stretch(140, 10, 30, 10));
}

// Icon and caption are offset from the centre of a 172 high button: the icon spans -30 to 82 and
// the caption -68 to -28, so enlarging either makes them collide.
ui::Node BoxButton(Action action) {
    return Tappable(ui::Picture(Painted("button", kMagic, "r=36")), std::move(action))
        .Name("stage_boxes")
        .Size(200, kStartSize.y)
        .Add(Icon("icon_box", 112).At(0, 26).With<Rock>(5.0f, 1.4f),
             Caption("stage_boxes", 32).Size(170, 40).NoWrap().At(0, -48));
}

// The sea of clouds that the island floats over, and a few that drift beside it.
ui::Node Clouds() {
    // Icon takes one size for both sides; clouds are not square, so they pass 0 and set their real
    // size afterwards. The sea's negative insets carry it 40 past each side.
    return ui::Box(Icon("cloud", 0).Size(230, 105).At(-400, 250).Alpha(0.85f).With<Bob>(8.0f, 5.0f),
                   Icon("cloud", 0).Size(170, 78).At(420, 180).Alpha(0.7f).With<Bob>(6.0f, 6.0f, 0.4f),
                   Icon("cloud_sea", 0).StretchX(-40, -40).Height(620).Anchor(ui::kBottom).At(0, -340));
}

}  // namespace

ui::Node AdventureUIHandler::Layout(AdventureUIHandler& stages) {
    // Bob sits on a box around the map, not on the map's own image, so the floating moves the
    // wrapper and the handler's mapImage keeps its place in it. The lock is outside that box and
    // does not float along.
    ui::Node island = ui::Box(
        Glow(1300, kWhite.WithAlpha(0.5f)), Rays(1400).Ref(stages.mapGlow), Clouds(),
        ui::Box(Icon("map_0_0", kIslandSize).Ref(stages.mapImage)).With<Bob>(14.0f, 4.0f), Sparkles({900, 700}, 7),
        Icon("icon_lock:line=6", 190).Name("Lock").At(0, -60).With<PopIn>().Ref(stages.lockIcon),
        BrowseButton("Previous", "icon_left", Bind(stages, &AdventureUIHandler::ClickStageChoiceLeftButton))
            .Anchor(ui::kLeft)
            .At(20, 0)
            .Ref(stages.stgLeftBtn),
        BrowseButton("Next", "icon_right", Bind(stages, &AdventureUIHandler::ClickStageChoiceRightButton))
            .Anchor(ui::kRight)
            .At(-20, 0)
            .Ref(stages.stgRightBtn));

    // The shapes row and the random row lie in the same tray and overlap if both are active. The
    // tray's top inset of 96 clears the caption, which ends at 20 + 60 = 80.
    ui::Node facts = Panel().Size(1000, 336).Add(
        Caption("stage_shapes").Size(440, 60).NoWrap().Align(ui::kLeft).Anchor(ui::kTopLeft).At(36, -20),
        Pill("icon_flag", 330).Name("Waves").Anchor(ui::kTopRight).At(-28, -20).Ref(stages.userWaveInfoTMP),
        Tray()
            .Stretch(22, 96, 22, 30)
            .Add(ui::Row(28).Stretch().Name("Shapes").Ref(stages.blockInfoRectTrf),
                 ui::Row(kGap, Icon("icon_dice", 96).With<Rock>(10.0f, 1.6f), Caption("stage_random", kButtonTextSize))
                     .Ref(stages.rndTMP)));

    // The start button and the lock note are both children of this row, so with both active the
    // row would hold three items.
    ui::Node actions = ui::Row(kGap, BoxButton(Bind(stages, &AdventureUIHandler::OnClickBoxRewardButton)),
                               StartButton(Bind(stages, &AdventureUIHandler::StartAdventureMode)).Ref(stages.startBtn),
                               LockNote().Ref(stages.lockNote));
    ui::Node title =
        Ribbon(ui::Label("", 54).Name("StageTitle").Ref(stages.mapTitle)).Size(820, 148).Ref(stages.titleBg);
    ui::Node close = CloseButton(Bind(stages, &AdventureUIHandler::CloseMonsterUI));

    // Insets read left, top, right, bottom. From the bottom, the actions take 76 to 248 and the
    // facts 272 to 608, so a change of either height has to be carried into the other offsets and
    // the island's inset of 590.
    ui::Node page = ui::Box(island.Stretch(0, 170, 0, 590), title.Anchor(ui::kTop).At(0, -44),
                            close.Anchor(ui::kTopRight).At(-20, -28), facts.Anchor(ui::kBottom).At(0, 272),
                            actions.Anchor(ui::kBottom).At(0, 76));
    // The sky also keeps fingers off the village's camera.
    return ui::Box(ui::Picture("stage_sky_0").Stretch().Ref(stages.sky),
                   page.Stretch(0, kTopBarHeight, 0, kTabBarHeight),
                   StageBoxWindow().SortOrder(kWindowLayer).Hidden().Ref(stages.stgBoxRewardUI))
        .Name("Stages");
}

}  // namespace gridhold
