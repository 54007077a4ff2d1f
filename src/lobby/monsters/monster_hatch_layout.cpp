/*
 * Builds the nests, the egg tiles, the egg's popup, the hatch page and the reward window. Each
 * function places its parts and binds the ones that change to fields of the component, which the
 * logic then writes. The components must exist before their layouts run, since names, bindings and
 * button actions refer to them.
 */
#include <fmt/format.h>

#include "engine/render/model_window.h"
#include "foundation/widgets/cards.h"
#include "foundation/widgets/widgets.h"
#include "lobby/collection/flourishes.h"
#include "lobby/monsters/hatchery.h"
#include "lobby/monsters/monster_egg_slot.h"
#include "lobby/monsters/monster_hatch_handler.h"
#include "lobby/monsters/monster_hatch_information.h"
#include "lobby/monsters/monster_hatch_slot.h"

namespace gridhold {
namespace {

using namespace theme;

// The shelf takes this much from the bottom of the page, and the hatchery above it is measured
// from the same value.
constexpr float kShelfHeight = 690;
constexpr float kNestEggSize = 220;
constexpr Vec2 kEggTileSize{228, 240};

}  // namespace

// ---- A nest

ui::Node MonsterHatchSlot::Nest() {
    // Half of 220 less 10 is 100, so the egg's foot sinks 10 into the nest. The lights and the
    // empty mark share this middle.
    const float eggMiddle = kNestEggSize / 2 - 10;
    // The parts lie on one spot from back to front: ready light, waiting light, empty mark, egg.
    // The last argument of Rock depends on the order, 0, 0.3 and 0.6 for the first three nests, so
    // that they do not rock in step. The rocking picture sits inside a box of its own, which can
    // be shown or moved without disturbing that motion.
    const ui::Node content = ui::Box(
        ui::Box(Rays(400), Glow(400), Sparkles({280, 280})).Size(0).At(0, eggMiddle).Ref(readyLight),
        Glow(400).At(0, eggMiddle).With<Pulse>(0.12f, 0.8f).Hidden().Ref(waitingLight),
        Icon("egg_outline", kNestEggSize)
            .At(0, eggMiddle)
            .Ref(emptyMark)
            .Add(Icon(Painted("disc_button", kAdd), 84).With<Pulse>(0.06f, 1.2f).Add(Icon("icon_plus", 42).At(0, 4))),
        ui::Box(Icon("", kNestEggSize).Pivot(ui::kBottom).With<Rock>(4.0f, 1.9f, order * 0.3f).Ref(eggIcon))
            .Size(kNestEggSize)
            .At(0, eggMiddle)
            .Ref(egg));
    return Tappable(ui::Box(InNest(content, 320).Anchor(ui::kBottom)).Size(320, 300).Name("Bed").NoFeedback(),
                    Bind(*this, &MonsterHatchSlot::OnClickHatchSlot));
}

ui::Node MonsterHatchSlot::Controls() {
    // The advert button of 124 on the left and the pay button of 186 on the right fill 310 of the
    // 320, leaving 10 between them.
    const ui::Node ad = ButtonOf(ui::Column(0, Icon("icon_ad", 50), ui::Label("-1H", kSmallSize).NoWrap()), kMagic,
                                 Bind(*this, &MonsterHatchSlot::OnClickHatchAdButton))
                            .Name("Ad")
                            .Size(124, 112)
                            .Anchor(ui::kLeft)
                            .Ref(adBtn);
    const ui::Node pay = ButtonOf(ui::Column(0, Caption("hatch_now", kSmallSize).Size(150, 34).NoWrap(),
                                             PriceTag(ItemId::kGem, 0, kValueSize).Name("Price").Ref(priceText)),
                                  kAdd, Bind(*this, &MonsterHatchSlot::OnClickPayHatchButton))
                             .Name("hatch_now")
                             .Size(186, 112)
                             .Anchor(ui::kRight)
                             .Ref(payHatchBtn);
    // The open button is centred on the same strip and reaches from 20 to 300, so it would cover
    // parts of the other two if shown with them.
    return ui::Box(ad, pay,
                   ui::Label("", kSmallSize).Name("AdTime").Size(130, 34).NoWrap().At(-98, -72).Ref(hatchAdTimeText),
                   Button("hatch_open", kPrimary, Bind(*this, &MonsterHatchSlot::OnClickHatchButton))
                       .Size(280, 112)
                       .Ref(hatchBtn))
        .Size(320, 112);
}

ui::Node MonsterHatchSlot::Layout(MonsterHatchSlot& slot) {
    // One pill is bound twice, once as an object and once as its text, so the time can be hidden
    // and written separately. The controls reach up to 112, the pill starts at 128 and the nest at
    // 160.
    return ui::Box(slot.Nest().Anchor(ui::kBottom).At(0, 160),
                   Pill("icon_clock", 220)
                       .Name("Time")
                       .Anchor(ui::kBottom)
                       .At(12, 128)
                       .Ref(slot.timeSpace)
                       .Ref(slot.hatchRemainTimeText),
                   slot.Controls().Anchor(ui::kBottom))
        .Name(fmt::format("Nest{}", slot.order))
        .Size(330, 460);
}

// ---- An egg

ui::Node MonsterEggSlot::Layout(MonsterEggSlot& slot) {
    // Pictures and texts are left empty here, and SetEggSlot and SetCount fill them. The name gets
    // 228 - 30 = 198, so it stays inside the frame. The arrow sits in a box of no size, so its own
    // position counts from that point and not from the tile's middle, and it starts hidden until
    // SetPickMode.
    const ui::Node tile =
        ui::Picture("card_0")
            .Size(kEggTileSize)
            .Ref(slot.frame)
            .Add(Icon("", 144).At(0, 20).Ref(slot.eggIcon),
                 ui::Label("", kBodySize)
                     .Name("Count")
                     .Size(120, 44)
                     .NoWrap()
                     .Align(ui::kRight)
                     .At(36, -36)
                     .Ref(slot.countText),
                 Caption("", kSmallSize)
                     .Size(kEggTileSize.x - 30, 52)
                     .NoWrap()
                     .Anchor(ui::kBottom)
                     .At(0, 8)
                     .Ref(slot.nameText),
                 ui::Row(4, Icon("icon_clock", 34), ui::Label("", kSmallSize).NoWrap().Ref(slot.timeText))
                     .Padding(10, 8, 14, 8)
                     .Background(Painted("badge_plate", kPlain))
                     .Anchor(ui::kTopLeft)
                     .At(-6, 8),
                 ui::Box(Icon("icon_arrow", 72).Rotate(-90).Hidden().Ref(slot.pickIcon)).Size(0).At(0, -74));
    return Tappable(tile, Bind(slot, &MonsterEggSlot::OnClickEggSlot));
}

ui::Node MonsterHatchInformation::Layout(MonsterHatchInformation& popup) {
    // The egg stands in a nest as it does on the page, rocking about its foot. The info button
    // lies on the showcase and opens the popup with the odds.
    const ui::Node showcase = Showcase().Height(480).Add(
        InNest(Icon("", 310).At(0, 142).Pivot(ui::kBottom).With<Rock>(4.0f, 1.9f).Ref(popup.itemImage), 440)
            .At(0, -112),
        Pill("icon_clock", 130).Anchor(ui::kTopLeft).At(52, -28).Ref(popup.timeTMP),
        RoundButton("icon_info", kPlain, Bind(popup, &MonsterHatchInformation::OnClickInfoButton), 84)
            .Name("Odds")
            .Anchor(ui::kTopRight)
            .At(-20, -20));
    // No title is given, because the title text is bound to nameTMP through the window, and
    // SetHatchInformation writes the egg's name there.
    return Window({.onClose = Bind(popup, &MonsterHatchInformation::Close), .width = 860},
                  ui::Column(kGap, showcase, Note("", kValueSize).StretchX(20, 20).Height(130).Ref(popup.explainTMP),
                             Button("hatch_start", kAdd, Bind(popup, &MonsterHatchInformation::OnClickHatchButton))
                                 .Width(440)
                                 .Ref(popup.hatchButton)))
        .Name("EggInfo")
        .Ref(popup.nameTMP)
        .Hidden();
}

// ---- The page

ui::Node MonsterHatchHandler::Nests() {
    ui::Node nests = ui::Row(kGap).Anchor(ui::kBottom).At(0, 50);
    // The nests join hatchSlotList in rising order, so the index of each equals its order.
    // ChoiceEggSlot relies on this when it looks a nest up.
    for (int order = 0; order < UserMonsterData::kHatchSlotCount; ++order) {
        nests.Add(ui::Widget<MonsterHatchSlot>(MonsterHatchSlot::Layout, this, order).Ref(hatchSlotList));
    }
    // The hatchery ends at 680, 10 below the top of the shelf at 690, so no gap can show between
    // them. Clipping keeps the scenery inside that area.
    return Hatchery(300).Add(nests).StretchY(0, kShelfHeight - 10).Clip();
}

ui::Node MonsterHatchHandler::EggShelf() {
    // The panel reaches 50 past both sides and 30 past the bottom, which puts those edges outside
    // the shelf. The tray holds both the note for an empty shelf and the grid of four columns, and
    // the note is shown while there are no tiles.
    return ui::Box(Panel().Stretch(-50, 0, -50, -30),
                   Caption("hatch_eggs", kHeadingSize)
                       .Size(300, 60)
                       .NoWrap()
                       .Align(ui::kLeft)
                       .Anchor(ui::kTopLeft)
                       .At(40, -22),
                   Note("", kValueSize)
                       .Size(680, 60)
                       .NoWrap()
                       .Align(ui::kRight)
                       .Anchor(ui::kTopRight)
                       .At(-40, -22)
                       .Ref(hintText),
                   Tray()
                       .Stretch(kGap, 96, kGap, 34)
                       .Add(ui::Column(kGap, Icon("egg_outline", 180), Note("hatch_no_eggs", kValueSize).Size(800, 100))
                                .Ref(noEggsNote),
                            ui::Grid(4, kEggTileSize, {kGap, kGap}).Padding(0, 28, 0, 0).Stretch().Ref(eggSlotParent)))
        .Height(kShelfHeight)
        .Anchor(ui::kBottom);
}

ui::Node MonsterHatchHandler::RewardWindow() {
    // This node carries the ModelWindow and is also the parent of the monster. OpenReward relies
    // on both: it adds the model as a child and then frames it through the window on the same
    // node.
    const ui::Node model = ui::Node().Size(1040, 860).At(0, 170).With<ModelWindow>().Ref(monsterObjTrf);
    // The pictures are placeholders for a first class, attribute and grade, and OpenReward
    // replaces them before the window is shown.
    const ui::Node identity = ui::Row(kGap, Icon("att_0", 96).Ref(attIcon),
                                      ui::Picture("class_0").Size(340, 84).Ref(classBg).Add(
                                          ui::Label("", kButtonTextSize).Stretch(16, 0, 16, 6).NoWrap().Ref(classTMP)),
                                      Badge(Grade::C, 92).Ref(gradeIcon));
    // The background is the root, so OpenReward can repaint the whole sky for the monster's class.
    // The children follow from back to front: light, ground, model, sparkles, then the texts and
    // the button. The confetti point has no size and sits at 420, above the monster. Afterglow
    // comes last, over the rest, and takes over from the white on which the show ends.
    return ui::Picture("page")
        .Stretch()
        .Ref(rewardBg)
        .Add(Rays(400, kWhite.WithAlpha(0.5f)).Scale(5.2f).At(0, 120), Glow(400, kWhite).Scale(2.6f).At(0, 120),
             ui::Fill(kInk).StretchY(ui::kCanvasLeastHeight, 0),
             Icon("reveal_ground", 0).Size(ui::kCanvasWidth, 1100).Anchor(ui::kCenter, ui::kTop).At(0, -40), model,
             Sparkles({900, 800}, 10).At(0, 180),
             Ribbon(Caption("hatch_result", kHeadingSize + 4)).Width(720).At(0, 700).With<PopIn>(),
             ui::Label("", 92)
                 .Name("Name")
                 .Gradient(kWhite, kCreamText)
                 .Size(960, 110)
                 .NoWrap()
                 .At(0, -440)
                 .Ref(monNameTMP),
             ui::Node(identity).At(0, -560),
             Button("ok", kPrimary, Bind(*this, &MonsterHatchHandler::CloseMonRewardPop)).At(0, -760),
             ui::Box().Size(0).At(0, 420).Ref(confettiParent), Afterglow())
        .Name("HatchResult")
        .Hidden();
}

ui::Node MonsterHatchHandler::Layout(MonsterHatchHandler& page) {
    // The shelf is added after the nests, so it covers the 10 where the two overlap.
    return ui::Box(page.Nests(), page.EggShelf()).Name("HatchPage");
}

}  // namespace gridhold
