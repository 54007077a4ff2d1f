/*
 * Lays out the summon page as a tree of ui nodes: the scenes of both kinds fill the upper part,
 * and a counter below holds the kind tabs and the three draw buttons. Both scenes are in the tree
 * from the start, so choosing a kind can switch between nodes that exist already. Ref ties nodes
 * to members of the page, and lists such as summonImages take Normal before High, so that a kind's
 * type is its index. The reward window is a tree of its own, which starts hidden.
 */
#include <fmt/format.h>

#include "foundation/data/content.h"
#include "foundation/widgets/cards.h"
#include "foundation/widgets/widgets.h"
#include "lobby/blocks/block_summon_handler.h"
#include "lobby/blocks/summon_kinds.h"
#include "lobby/blocks/summon_shrine.h"
#include "lobby/collection/flourishes.h"
#include "lobby/widgets/spend_button.h"

namespace gridhold {
namespace {

using namespace theme;

// The scene stops 490 above the lower edge, while the panel is 530 high and starts 30 below that
// edge, so it reaches 500. The overlap of 10 leaves no gap between them.
constexpr float kCounterHeight = 500;
constexpr Vec2 kDrawButtonSize{326, 164};

// The orb among some of what it can give, up to the kind's best grade.
ui::Node Prizes(int type) {
    struct Sample {
        int shapeID;
        int att;
        Vec2 place;
        float tilt;
    };
    constexpr Sample kSamples[] = {{403, Attribute::Water, {-255, 60}, 14},
                                   {406, Attribute::Fire, {255, 60}, -14},
                                   {303, Attribute::Wind, {-300, -165}, 22},
                                   {404, Attribute::Electric, {300, -165}, -22}};
    const SummonKind& kind = kSummonKinds[type];
    ui::Node prizes =
        ui::Box(Rays(400, kind.tone.Light().WithAlpha(0.55f)).Scale(2.6f), SummonRune(type, 470).With<Revolve>(-30.0f));
    // Counts down from the number of odds, so a kind with five of them shows grades 4, 3, 2 and 1
    // in the order of the table. A kind needs at least four odds, or the last grade would fall
    // below 0.
    int grade = static_cast<int>(kind.gradeOdds.size());
    for (const Sample& sample : kSamples) {
        --grade;
        // The card exists only once the node is built, when the loop is over and kSamples is gone,
        // so both values are copied into the lambda.
        const auto show = [sample, grade](Object& card) {
            card.Get<GradeCard>()->ShowBlock(sample.shapeID, sample.att, grade, 1);
        };
        prizes.Add(Card({150, 182}).Do(show).At(sample.place).Rotate(sample.tilt).With<Bob>(10.0f, 3.0f, grade * 0.3f));
    }
    // Size 0 makes the group a point, so placing it at kOrbHeight puts the middle of the orb
    // there.
    return prizes.Add(SummonOrb(type, 270).With<Bob>(12.0f, 2.6f), Sparkles({760, 480}, 8)).Size(0);
}

ui::Node KindScene(int type) {
    const SummonKind& kind = kSummonKinds[type];
    return ui::Box(SummonSky(type), SummonShrine(type).Anchor(ui::kBottom),
                   Prizes(type).Anchor(ui::kBottom).At(0, kOrbHeight),
                   Title(kind.nameKey, 70).Size(720, 84).NoWrap().Anchor(ui::kTop).At(0, -26),
                   Caption(kind.hintKey, kValueSize).Size(720, 44).NoWrap().Anchor(ui::kTop).At(0, -110));
}

}  // namespace

// A tap hands `type` to ChoiceBlockSummonType. The kind's ticket must be in the item table,
// because its icon is read straight from the entry found.
ui::Node BlockSummonHandler::KindTab(int type) {
    const SummonKind& kind = kSummonKinds[type];
    // Only the colour fades on the tab that is not chosen, so that it can still be read.
    const ui::Node tab =
        Tray()
            .Name(fmt::format("SummonKind{}", type))
            .Add(Icon("rounded_frame:r=38,t=7", 0).Stretch(-9, -9, -9, -12).Tint(kGlow).Ref(summonLightArr),
                 ui::Picture(Painted("button", kind.tone, "r=30,gloss=0")).Stretch().Alpha(1).Ref(summonGroups),
                 Icon(Content().itemConfig.GetItemData(kind.itemID)->itemIcon, 140).Anchor(ui::kLeft).At(22, 6),
                 Caption(kind.nameKey, kBodySize).Size(300, 50).NoWrap().At(76, 40),
                 Pill("", 190).Name("Tickets").At(76, -24).Ref(summonItemCntText));
    return Tappable(tab, Bind(*this, &BlockSummonHandler::ChoiceBlockSummonType, type));
}

ui::Node BlockSummonHandler::Buttons() {
    const ui::Node free =
        ButtonOf(ui::Column(4, Caption("summon_free", kValueSize).Size(270, 42).NoWrap(), Icon("icon_ad", 66)), kMagic,
                 Bind(*this, &BlockSummonHandler::OnClickAdsButton))
            .Name("summon_free")
            .Stretch()
            .Ref(freeBtn);
    // Lies over the free button and is untouchable, so that a tap on it reaches the button. One
    // pill fills two members: the Object and the Text on it.
    const ui::Node countdown = Pill("icon_clock", 220)
                                   .Name("FreeTime")
                                   .At(12, -18)
                                   .Untouchable()
                                   .Ref(freeSummonTimeTag)
                                   .Ref(freeSummonTimeTMP);
    return ui::Row(kGap - 3, ui::Box(free, countdown).Size(kDrawButtonSize),
                   SpendButtonOf("summon_one", kAdd).Size(kDrawButtonSize).Ref(summonOneBtn),
                   SpendButtonOf("summon_five", kPrimary).Size(kDrawButtonSize).Ref(summonFiveBtn));
}

// The backdrop is that of Normal, whichever kind was drawn. slotParent is a point without size, so
// what is put in it is placed from the middle.
ui::Node BlockSummonHandler::RewardWindow() {
    return ui::Box(SummonSky(Normal), Rays(400, kMagic.Light().WithAlpha(0.4f)).Scale(5.5f),
                   SummonRune(Normal, 1040).Alpha(0.45f).With<Revolve>(40.0f), Sparkles({960, 1200}, 12),
                   Ribbon(Caption("summon_result", kHeadingSize + 4)).At(0, 620).With<PopIn>(),
                   ui::Box().Size(0).Ref(slotParent),
                   Button("ok", kPrimary, Bind(*this, &BlockSummonHandler::CloseRewardPopUp)).At(0, -640), Afterglow())
        .Name("SummonResult")
        .Hidden();
}

ui::Node BlockSummonHandler::Layout(BlockSummonHandler& page) {
    return ui::Box(ui::Box(KindScene(Normal).Ref(page.summonImages), KindScene(High).Ref(page.summonImages),
                           RoundButton("icon_info", kPlain, Bind(page, &BlockSummonHandler::OpenBlockGachaInformation))
                               .Name("Odds")
                               .Anchor(ui::kTopRight)
                               .At(-kMargin, -kMargin))
                       .StretchY(0, kCounterHeight - 10)
                       .Clip(),
                   Panel().StretchX(-50, -50).Height(kCounterHeight + 30).Anchor(ui::kBottom).At(0, -30),
                   ui::Column(kMargin + 6,
                              ui::Row(kMargin, page.KindTab(Normal), page.KindTab(High)).StretchX().Height(180),
                              page.Buttons())
                       .StretchX(kMargin, kMargin)
                       .Anchor(ui::kBottom)
                       .At(0, 76))
        .Name("SummonPage");
}

}  // namespace gridhold
