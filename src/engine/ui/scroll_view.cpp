/*
 * Turns drags, the wheel and leftover speed into the content's anchored position. That position is
 * the only record of the scroll, so the offset is read back from it each time. The drag events
 * move the content directly; the late update then measures the finger's speed, or glides on with
 * it once the finger has gone, and places the thumb last.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace gridhold::ui {
namespace {

constexpr float kWheelStep = 140;
constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kStandstillSpeed = 8;
// How quickly the measured speed follows the finger's, and the spring at the ends pulls; both per second.
constexpr float kSpeedTracking = 25;
constexpr float kSpringRate = 16;
constexpr float kRubberStiffness = 0.55f;
constexpr float kLeastThumbShare = 0.08f;

// How far the content follows a finger that has gone `pull` past the end: never a whole view.
float Rubber(float pull, float view) {
    // In a view of 500, a pull of 500 moves the content about 177. The floor of 1 keeps an empty
    // view from dividing by zero.
    return pull * kRubberStiffness / (std::abs(pull) * kRubberStiffness / std::max(view, 1.0f) + 1);
}

}  // namespace

ScrollView::ScrollView(Rect* content, Axis axis, Rect* thumb) : content_(content), thumb_(thumb), axis_(axis) {}

float ScrollView::Offset() const { return content_->AnchoredPosition()[axis_] * Direction(); }

float ScrollView::MaxOffset() const { return std::max(0.0f, content_->Length(axis_) - RectOf(*this).Length(axis_)); }

void ScrollView::SetOffset(float offset) {
    StopMovement();
    MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::ScrollTo(const Rect& element) {
    // Worked out below this view, since a window that is just opening has no size on the canvas yet.
    Vec2 center{};
    for (const Rect* rect = &element; rect && &rect->Owner() != &Owner(); rect = rect->ParentRect())
        center = rect->ToParent().Apply(center);
    // The centre is measured from the view's middle, so at offset 100 an element at y -300 needs
    // offset 400.
    SetOffset(Offset() - center[axis_] * Direction());
}

void ScrollView::OnWheel(float notches) { SetOffset(Offset() - notches * kWheelStep); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    lastOffset_ = Offset();
    grabbedAt_ = Offset() - FingerAt(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Disabling the view ends the drag, and whatever still comes of it is ignored until another
    // begins.
    if (!dragging_) return;
    const float wanted = grabbedAt_ + FingerAt(event);
    const float allowed = std::clamp(wanted, 0.0f, MaxOffset());
    MoveTo(allowed + Rubber(wanted - allowed, RectOf(*this).Length(axis_)));
}

void ScrollView::OnLateUpdate() {
    const float seconds = std::min(Time::RealDelta(), Time::kLongestFrame);
    const float maxOffset = MaxOffset();
    // The speed is smoothed over frames, so that one uneven frame before the lift does not decide
    // the throw. A frame of no length is skipped, as it would divide by zero.
    if (!dragging_)
        Glide(seconds, maxOffset);
    else if (seconds > 0)
        velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / seconds, seconds * kSpeedTracking);
    lastOffset_ = Offset();
    if (thumb_) PlaceThumb(maxOffset);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    // Clamping to the present offset brings content back at once if it was pulled past an end, and
    // drops its speed.
    SetOffset(Offset());
}

float ScrollView::FingerAt(const PointerEvent& event) const {
    return RectOf(*this).ToCanvas().Unapply(event.position)[axis_] * Direction();
}

void ScrollView::MoveTo(float offset) {
    Vec2 position = content_->AnchoredPosition();
    position[axis_] = offset * Direction();
    content_->SetAnchoredPosition(position);
}

void ScrollView::Glide(float seconds, float maxOffset) {
    const float end = std::clamp(Offset(), 0.0f, maxOffset);
    const float past = Offset() - end;
    if (past == 0 && velocity_ == 0) return;
    if (std::abs(velocity_) < kStandstillSpeed && std::abs(past) < 0.5f) return SetOffset(end);
    if (past == 0) {
        // A speed of 800 falls to 108 after one second, whatever the frame rate. The step may pass
        // an end; the spring takes over in the next frame.
        velocity_ *= std::pow(kSpeedKeptPerSecond, seconds);
        return MoveTo(end + velocity_ * seconds);
    }
    // A critically damped spring, solved exactly so that a long frame cannot make it swing.
    const float decay = std::exp(-kSpringRate * seconds);
    // Needs the old speed, so it comes before the update. From rest 10 past the end, 1/16 of a
    // second gives a drift of 10 and leaves 20 / e, about 7.4.
    const float drift = (velocity_ + kSpringRate * past) * seconds;
    velocity_ = (velocity_ - kSpringRate * drift) * decay;
    MoveTo(end + (past + drift) * decay);
}

void ScrollView::PlaceThumb(float maxOffset) {
    thumb_->Owner().SetActive(maxOffset > 0);
    // Also keeps the division by maxOffset below from meeting zero.
    if (maxOffset <= 0) return;
    const float view = RectOf(*this).Length(axis_);
    const float share = std::max(kLeastThumbShare, view / (view + maxOffset));
    const float progress = Clamp01(Offset() / maxOffset);
    // A view of 500 with 1500 more to scroll gives a share of 0.25. Vertically the thumb starts at
    // 0.75 to 1, since y runs up, and halfway it covers 0.375 to 0.625.
    const float from = (axis_ == kY ? 1 - progress : progress) * (1 - share);
    thumb_->SetSpan(axis_, from, from + share);
}

}  // namespace gridhold::ui
