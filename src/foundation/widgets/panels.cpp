/*
 * Composes the surfaces, plates and read-outs that other layouts are built from. The functions
 * return node descriptions and hold no state. Simple surfaces are one stretched picture, while the
 * richer ones add icons, captions and moving decorations as children. Colours reach a picture
 * through its name, mostly by way of Painted.
 */
#include "foundation/widgets/panels.h"

#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/decorations.h"
#include "foundation/widgets/labels.h"

namespace gridhold::theme {
namespace {

constexpr const char* kTrayPicture = "well:241c5e,352c84";

}  // namespace

// Touches are switched off in a step because that is a setting of the ui::Image, which the step
// gets from the built object.
ui::Node Icon(std::string picture, float size) {
    return ui::Picture(std::move(picture)).Size(size).Step([](Object& object) {
        object.Get<ui::Image>()->SetCatchesTouches(false);
    });
}

ui::Node Page() { return ui::Picture("page").Stretch(); }

ui::Node Dim() { return ui::Fill(kDim); }

ui::Node Panel(Tone tone) { return ui::Picture(Painted("panel", tone)).Stretch(); }

ui::Node Well() { return ui::Picture("well").Stretch(); }

ui::Node Tray() { return ui::Picture(kTrayPicture).Stretch(); }

ui::Node TrayColumn(float gap) { return ui::Column(gap).Background(kTrayPicture).StretchX(); }

ui::Node Showcase() {
    // The rays are 840 across, so the box clips them to the tray, 5 inside its edge.
    return ui::Picture("showcase")
        .Stretch()
        .Add(ui::Box(Rays(840, kWhite.WithAlpha(0.4f)), Sparkles({700, 300})).Stretch(5).Clip());
}

ui::Node Divider() { return Icon("divider", 8).StretchX().Tint(kQuietText.WithAlpha(0.45f)); }

ui::Node Banner(std::string titleKey, std::string subtitleKey) {
    constexpr float kTextWidth = 470;
    return ui::Picture("banner")
        .StretchX()
        .Height(kBannerHeight)
        .Add(Title(std::move(titleKey)).Size(kTextWidth, 96).NoWrap().Align(ui::kLeft).Anchor(ui::kLeft).At(84, 26),
             Caption(std::move(subtitleKey), 32)
                 .Size(kTextWidth, 44)
                 .NoWrap()
                 .Align(ui::kLeft)
                 .Anchor(ui::kLeft)
                 .At(88, -52));
}

// The label gets 640 - 2 * 72 = 496 by 124 - 8 - 32 = 84. The larger inset below keeps the text
// above the ribbon's middle.
ui::Node Ribbon(ui::Node label, Tone tone) {
    return ui::Picture(Painted("ribbon", tone)).Size(640, 124).Add(label.Stretch(72, 8, 72, 32).NoWrap());
}

ui::Node Tag(ui::Node label, Tone tone) {
    return ui::Row(0, label.NoWrap()).Padding(20, 10, 20, 12).Background(Painted("tag", tone));
}

ui::Node AlertDot() {
    return Icon(Painted("disc_button", kDanger), 50)
        .Anchor(ui::kTopRight, ui::kCenter)
        .At(-10, -10)
        .With<Pulse>(0.1f, 0.9f)
        .Add(Icon("icon_alert:line=2", 24).At(0, 2));
}

ui::Node Bar(Tone tone, Vec2 size) {
    // The fill's inset shrinks with bars lower than about 33, so that a thin one still shows its
    // fill: a height of 44 gives 6, a height of 20 gives 3.6.
    const float inset = std::min(6.0f, size.y * 0.18f);
    return ui::BarOf(ui::Picture(fmt::format("well:r={:.0f}", size.y * 0.42f)).Size(size),
                     ui::Picture(Painted("bar_fill", tone)).Stretch(inset));
}

// The figure is kept clear of its neighbours: 46 at the left for an icon, otherwise 16, and 68 at
// the right for a plus button, otherwise 20. The label has to be added before the icon, because
// its alignment still reads the name that the icon then moves away.
ui::Node Pill(std::string icon, float width, Action onPlus) {
    constexpr float kPlusSize = 58;
    const float left = icon.empty() ? 16 : 46;
    const float right = onPlus ? kPlusSize + 10 : 20;
    ui::Node pill = ui::Picture("well:r=24").Size(width, 62);
    pill.Add(
        ui::Label("", kValueSize).Stretch(left, 0, right, 0).NoWrap().Align(icon.empty() ? ui::kCenter : ui::kRight));
    if (!icon.empty()) pill.Add(Icon(std::move(icon), 70).Name("Icon").Anchor(ui::kLeft, ui::kCenter).At(8, 0));
    // The button is 58 wide and the box reaches 16 past each side, which makes a touch area of 90,
    // higher than the pill's own 62.
    if (onPlus) {
        // The touch area is larger than the button that is seen.
        pill.Add(IconButton("icon_plus", kAdd, std::move(onPlus), kPlusSize)
                     .Name("Plus")
                     .Anchor(ui::kRight)
                     .Add(ui::Box().Stretch(-16).CatchTouches()));
    }
    return pill;
}

}  // namespace gridhold::theme
