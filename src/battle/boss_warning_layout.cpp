/*
 * Lays out the alarm as a glow over the whole screen and a band with stripes, a headline and two
 * skulls. It is built once and starts hidden. Showing it enables Unfold, which opens the band from
 * a flat line.
 */
#include "battle/boss_warning_layout.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

constexpr int kAlarmLayer = 5;  // under the stage's display, so that the pause panel covers it
constexpr float kBandHeight = 300;
constexpr float kBandY = -130;  // over the board, which takes no drags now, and clear of the arriving boss
// Stripes at both edges leave 300 - 88 = 212 of the band's height, enough for a skull of 170.
constexpr float kStripeHeight = 44;
constexpr float kSkullSize = 170;
constexpr float kHeadlineSize = 112;
constexpr float kPulseSeconds = 0.5f;

// Works in OnEnable and not at creation, so that the opening plays anew each time the band is
// shown.
class Unfold : public Component {
    void OnEnable() override {
        // Only the height starts at 0. The tween brings all axes to 1, so the width stays as it
        // is, and OutBack overshoots a little before it settles.
        Owner().SetLocalScale({1, 0, 1});
        tween::Scale(Owner(), 1, theme::kOpenSeconds).SetEase(Ease::OutBack);
    }
};

ui::Node Stripes(Vec2 edge) { return ui::Picture("warning_stripes").StretchX().Height(kStripeHeight).Anchor(edge); }

ui::Node Skull() { return theme::Icon("icon_boss", kSkullSize).With<theme::Pulse>(0.1f, kPulseSeconds); }

ui::Node Band() {
    ui::Node words = ui::Column(
        0, theme::Caption("boss_warning", kHeadlineSize).Gradient(theme::kPrimary.Light(), theme::kPrimary.Base()),
        theme::Caption("boss_warning_hint", theme::kBodySize));
    return ui::Picture("warning_band")
        .StretchX()
        .Height(kBandHeight)
        .At(0, kBandY)
        .With<Unfold>()
        .Add(Stripes(ui::kTop), Stripes(ui::kBottom), ui::Row(theme::kGap, Skull(), words, Skull()));
}

}  // namespace

ui::Node BossWarningLayout() {
    return ui::Screen(kAlarmLayer, ui::Picture("warning_glow").Stretch(), Band())
        .Name("BossWarning")
        .Untouchable()
        .Hidden();
}

}  // namespace gridhold
