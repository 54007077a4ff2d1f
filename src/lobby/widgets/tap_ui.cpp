/*
 * Builds a row of equally wide tabs over a marker, and slides that marker to a given tab. SubTabs
 * works out the marker's start and step, which MoveTapImage later multiplies out.
 */
#include "lobby/widgets/tap_ui.h"

#include "engine/tween/tween.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

constexpr float kSlideSeconds = 0.5f;

ui::Node TabFace(const SubTab& tab) {
    ui::Node face = ui::Row(theme::kSmallGap).Stretch().Name(tab.key);
    if (!tab.icon.empty()) face.Add(theme::Icon(tab.icon, 54).At(0, 3));
    return face.Add(theme::Caption(tab.key, theme::kValueSize + 2).NoWrap().At(0, 3));
}

}  // namespace

void TapUI::MoveTapImage(int order) {
    // Ends a slide still under way, so that two quick taps do not leave two tweens pulling at the
    // same x.
    tween::Kill(moveRect->Owner());
    tween::LocalMoveX(moveRect->Owner(), iPos + moveValue * static_cast<float>(order), kSlideSeconds)
        .SetEase(Ease::OutExpo);
}

ui::Node SubTabs(const std::vector<SubTab>& tabs, float width, std::function<void(int)> onTap) {
    return ui::Widget<TapUI>([=](TapUI& tapUI) -> ui::Node {
        tapUI.moveValue = width / static_cast<float>(tabs.size());
        // Positions count from the row's centre. For a width of 800 and four tabs the step is 200
        // and tab 0 lies at (200 - 800) / 2 = -300, which puts tab 3 at 300.
        tapUI.iPos = (tapUI.moveValue - width) / 2;
        ui::Node row = ui::Row(0).Stretch();
        for (int i = 0; i < std::ssize(tabs); ++i) row.Add(theme::Tappable(TabFace(tabs[i]), [onTap, i] { onTap(i); }));
        return theme::Well()
            .Size(width, kSubTabsHeight)
            .Add(ui::Picture(theme::Painted("button", theme::kPrimary))
                     .Size(tapUI.moveValue, kSubTabsHeight)
                     .At(tapUI.iPos, 0)
                     .Ref(tapUI.moveRect),
                 row);
    });
}

}  // namespace gridhold
