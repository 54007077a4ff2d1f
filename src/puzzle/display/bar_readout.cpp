/*
 * Compares the slider with the value last shown on each update, flinches the icon on a loss and
 * lets the trail linger before it shrinks to the bar.
 */
#include "puzzle/display/bar_readout.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace gridhold {

namespace {
constexpr double kLingerSeconds = 0.4;
constexpr float kCatchUpASecond = 0.6f;
}  // namespace

void BarReadout::OnUpdate() {
    const float value = slider->Value();
    // shown_ starts at -1, so a first value of 0 or more is no loss but still writes the figures.
    if (value < shown_) {
        lostAt_ = Time::Real();
        tween::PunchScale(*icon, Vec3{0.25f}, 0.3f, 7).OnRealTime();
    }
    if (std::exchange(shown_, value) != value && figures) {
        figures->SetText(GroupedText(RoundHalfEven(value)) + " / " + GroupedText(RoundHalfEven(slider->MaxValue())));
    }

    // Each loss restarts the wait. A drop from 1.0 to 0.7 then takes 0.5 seconds to close, in real
    // time.
    if (Time::Real() - lostAt_ > kLingerSeconds) trailEnd_ -= kCatchUpASecond * Time::RealDelta();
    // A rising bar pushes the trail's end along with it.
    trailEnd_ = std::max(trailEnd_, slider->NormalizedValue());
    trail->SetSpan(ui::kX, 0, trailEnd_);
    trail->Owner().SetActive(trailEnd_ > slider->NormalizedValue());
}

}  // namespace gridhold
