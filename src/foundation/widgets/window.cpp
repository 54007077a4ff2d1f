/*
 * Builds a modal window as a dimmed backdrop holding a framed column, and drives the behaviours
 * that depend on its being shown. Window() attaches PopIn, which calls PlayOpening on each enable,
 * so whoever shows the window need not start the animation. CloseUI pairs OnEnable with OnUpdate:
 * the first records the frame, the second compares with it before reacting to touches.
 */
#include "foundation/widgets/window.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/labels.h"
#include "foundation/widgets/panels.h"

namespace gridhold::theme {

ui::Node Window(const WindowOptions& options, ui::Node content) {
    // Leaves 100 units free on either side until the ribbon reaches 680: a width of 800 gives 600,
    // and 880 or more gives 680.
    const float ribbonWidth = std::min(680.0f, options.width - 200);
    ui::Node frame = ui::Column(0,
                                Ribbon(Caption(options.title, kHeadingSize + 4), options.tone)
                                    .Width(ribbonWidth)
                                    .Floating()
                                    .Anchor(ui::kTop, ui::kCenter)
                                    .At(0, -12),
                                content.StretchX());
    if (options.onClose) {
        frame.Add(CloseButton(options.onClose).Floating().Anchor(ui::kTopRight, ui::kCenter).At(-26, -22));
    }
    return Dim().Add(frame.Name("Window")
                         .Background("window_frame")
                         .Width(options.width)
                         .Padding(kWindowPadding, 104, kWindowPadding, 62)
                         .With<PopIn>());
}

void PlayOpening(Object& element) {
    // A tween left from an earlier opening would go on writing the scale against the new one.
    tween::Kill(element);
    element.SetLocalScale(0);
    tween::Scale(element, 1, kOpenSeconds).SetEase(Ease::OutBack).OnRealTime();
}

void CloseUI::OnEnable() { shownInFrame_ = Time::Frame(); }

void CloseUI::OnUpdate() {
    // A quick tap can go down and come up in one frame: the touch that showed the element must not hide it.
    if (Time::Frame() == shownInFrame_) return;
    if (Input::IsTouching()) Log::Debug("터치");
    for (const TouchEvent& touch : Input::Touches()) {
        if (touch.phase == TouchEvent::Phase::Down) Owner().SetActive(false);
    }
}

}  // namespace gridhold::theme
