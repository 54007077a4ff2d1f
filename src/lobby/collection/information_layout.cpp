/*
 * Lays out the information popup that blocks and monsters share, with InformationLook supplying
 * what differs between them. Layout stacks the showcase, the statistics, the growth buttons and
 * the use button in one window, and puts the detail and level-up popups beside that window. Ref
 * fills the UnitInformation pointers on the way, and drags on the showcase come back to it through
 * TurnArea.
 */
#include "engine/particles/particle_effect.h"
#include "engine/render/model_window.h"
#include "foundation/widgets/cards.h"
#include "foundation/widgets/widgets.h"
#include "lobby/collection/information_look.h"
#include "lobby/collection/level_handler.h"
#include "lobby/collection/unit_information.h"
#include "lobby/widgets/ui_status_info.h"

namespace gridhold {

using namespace theme;

namespace {

constexpr float kShowcaseHeight = 580;
constexpr float kRowHeight = 88;
// The height of the window that the effect of an improvement was drawn for.
constexpr float kEffectWorldHeight = 2;

// One cell of the statistics. From the left, the icon ends at 76, the note runs from 86 to 210 and
// the figure from 214 to the margin of 24 on the right, so a long figure has whatever width the
// note leaves. The caller chooses the plate and the figure's style.
ui::Node Reading(ui::Node plate, std::string icon, std::string key, ui::Node figure) {
    return plate.Height(kRowHeight)
        .Add(Icon(std::move(icon), 58).Anchor(ui::kLeft).At(18, 0),
             Note(std::move(key), kSmallSize + 2).Size(124, 60).NoWrap().Align(ui::kLeft).Anchor(ui::kLeft).At(86, 0),
             figure.Stretch(214, 0, 24, 0).NoWrap().Align(ui::kRight));
}

// The pointer is taken by reference because Ref must fill the caller's own field; a copy would
// leave that field unset. The key serves both as the caption and as the name of the figure.
ui::Node Stat(std::string icon, const std::string& key, ui::Text*& figure) {
    return Reading(Tray(), std::move(icon), key, ui::Label("", kBodySize).Name(key).Ref(figure));
}

ui::Node Pair(ui::Node left, ui::Node right) { return ui::Row(kSmallGap, left, right).StretchX().Height(kRowHeight); }

}  // namespace

// Turns the model for as long as the finger stays over the showcase.
class UnitInformation::TurnArea : public Component, public ui::DragHandler {
public:
    // The pointer is turned into a reference here, so it must not be null, and the information
    // object has to live as long as this component.
    explicit TurnArea(UnitInformation* info) : info_(*info) {}

    void OnDrag(const ui::PointerEvent& event) override {
        // Movement outside the showcase is ignored but the drag goes on, so the model turns again
        // when the finger comes back.
        if (ui::RectOf(*this).CanvasBox().Contains(event.position)) info_.Turn(event.delta);
    }
    // The end is passed on wherever the finger is lifted, so a turn is closed even when the drag
    // finishes outside the showcase.
    void OnEndDrag(const ui::PointerEvent&) override { info_.EndTurn(); }

private:
    UnitInformation& info_;
};

ui::Node GrowthButton(std::string icon, std::string key, Tone tone, Action action) {
    const ui::Node content =
        ui::Column(2, Icon(std::move(icon), 58), Caption(key, kValueSize).StretchX().Height(44).NoWrap());
    return ButtonOf(ui::Node(content).Stretch(), tone, std::move(action)).Name(key).Stretch();
}

ui::Node UnitInformation::Showcase(UnitInformation& info, const InformationLook& look) {
    // Height, focus and angles are copied out of the look, so the function that furnishes the
    // window does not refer to the look itself. It does keep a reference to info, whose pointers
    // it fills.
    const auto furnish = [&info, height = look.worldHeight, focus = look.focus,
                          angles = look.restingAngles](Object& window) {
        // Two nested objects keep the resting angles apart from the turning. Pose holds the fixed
        // angles and modelTrf is the Turn inside it, so turning the model never overwrites the
        // resting pose.
        info.modelTrf = &window.AddChild("Pose").SetLocalRotation(Euler(angles)).AddChild("Turn");
        // The effect hangs from the window and not from Pose, so it does not turn with the model.
        // Its scale follows the window: a world height of 3 gives 3 / 2 = 1.5.
        Object& effect = window.AddChild("UpEffect").SetLocalPosition(focus).SetLocalScale(height / kEffectWorldHeight);
        // WhenPlayed keeps the effect still until it is played through upEffect.
        info.upEffect = &effect.Add<ParticleEffect>("improvement", ParticleEffect::Start::WhenPlayed);
    };
    return ui::Picture("att_bg_0")
        .Name("InfoUI")
        .StretchX()
        .Height(kShowcaseHeight)
        .With<TurnArea>(&info)
        .Ref(info.backdrop)
        .Add(Icon("rounded:r=22", 0).Stretch(10).Tint(kPanel.Base().WithAlpha(look.shade)),
             ui::Box(Rays(980, kWhite.WithAlpha(0.5f))).Stretch(10).Clip(), Sparkles({720, 440}, 5), look.behindModel,
             ui::Box().Stretch(4).With<ModelWindow>(look.worldHeight, look.focus).Do(furnish),
             Badge(Grade::C, 92).Anchor(ui::kTopLeft).At(20, -20).Ref(info.gradeBadge),
             Icon("att_0", 96).Anchor(ui::kTopRight).At(-20, -18).Ref(info.attIcon), look.overModel,
             RoundButton("icon_search", kPlain, Bind(info, &UnitInformation::OnClickDetailStatusInfo))
                 .Name("Details")
                 .Anchor(ui::kBottomRight)
                 .At(-20, 20)
                 .Ref(info.detailBtn));
}

ui::Node UnitInformation::Statistics(UnitInformation& info) {
    // Level and power stand on wells with the larger figure style, and the four plain statistics
    // go through Stat. Each Pair holds two cells at equal height.
    return ui::Column(kSmallGap,
                      Pair(Reading(Well(), "icon_star", "level", Figure("").Name("Level").Ref(info.levelTMP)),
                           Reading(Well(), "icon_battle", "power", Figure("").Name("Power").Ref(info.powerTMP))),
                      Pair(Stat("icon_heart", "hp", info.hpText), Stat("icon_mana", "mp", info.mpText)),
                      Pair(Stat("icon_sword", "atk", info.atkText), Stat("icon_shield", "def", info.defText)))
        .StretchX();
}

ui::Node UnitInformation::Layout(UnitInformation& info, const InformationLook& look) {
    const ui::Node growth =
        ui::Row(kGap - 6,
                GrowthButton("icon_level_up", "level_up", kAction, Bind(info, &UnitInformation::OpenLevelUpPop))
                    .Ref(info.levelUpOpenBtn),
                GrowthButton("icon_crown", "grade_up", kMagic, Bind(info, &UnitInformation::OpenGradeUpPop))
                    .Ref(info.gradeUpOpenBtn),
                look.growthButtons)
            .StretchX()
            .Height(148)
            .Alpha(1)
            .Ref(info.sideControls);
    const ui::Node use = Button("use", kAdd, look.onUse).Width(480).Ref(info.useBtn);
    // The popups are siblings of the window and not parts of its column, so they can cover it
    // without changing its layout. The window gets no title here; nameText is taken from the
    // window instead.
    return ui::Box(Window({.onClose = look.onClose},
                          ui::Column(kGap, Showcase(info, look), Statistics(info), growth, use, look.deckButtons))
                       .Name("Information")
                       .Ref(info.nameText),
                   StatusInfoPopup(look.withLevelRows).Ref(info.detailStatusInfo),
                   LevelUpPopup().Ref(info.levelHandler), look.popups)
        .SortOrder(kLayer);
}

}  // namespace gridhold
