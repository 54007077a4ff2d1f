/*
 * Turns pointer events into presses, clicks and value changes, and works out how a pressed control
 * should look. A press only records a flag and the time it changed; the look is computed from
 * these whenever it is asked for, so nothing has to be updated in between. The value setters store
 * and show the new value through their silent twin first, then emit, so listeners see the finished
 * state.
 */
#include "engine/ui/controls.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace gridhold::ui {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.22f;
// A pressed control's longer side shrinks by this many units, but by no more than this share.
constexpr float kPressShrink = 20;
constexpr float kLargestPressShare = 0.08f;
constexpr Color kPressedTint{0.9f, 0.9f, 0.93f, 1};
constexpr Color kDisabledTint{0.6f, 0.58f, 0.76f, 1};

// From 1 down to 0, swinging a little past it on the way.
float SpringBack(float t) { return (1 - t) * std::cos(t * 1.5f * kPi); }

}  // namespace

bool Control::IsUsable() const {
    // Starts at the control's own object, so a group placed on the control itself counts too.
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const Group* group = object->Get<Group>();
        if (group && !group->Interactable()) return false;
    }
    return interactable_;
}

Control::Look Control::CurrentLook() const {
    if (!showsFeedback_) return {};
    if (!interactable_) return {.tint = kDisabledTint};
    if (!changedAt_) return {};
    const auto elapsed = static_cast<float>(Time::Real() - *changedAt_);
    const float depth = pressed_ ? Clamp01(elapsed / kPressSeconds) : SpringBack(Clamp01(elapsed / kReleaseSeconds));
    const Vec2 size = RectOf(*this).Size();
    // A control 400 units long shrinks by 20 / 400 = 0.05; one of 200 would shrink by 0.1 and is
    // held to 0.08.
    const float share = std::min(kLargestPressShare, kPressShrink / std::max({size.x, size.y, 1.0f}));
    // While springing back, depth dips below 0 and the scale rises above 1; the tint is clamped
    // and stays in range.
    return {1 - share * depth, Mix(kWhite, kPressedTint, Clamp01(depth))};
}

void Control::OnPointerDown(const PointerEvent&) { SetPressed(IsUsable()); }

void Control::OnDisable() {
    pressed_ = false;
    changedAt_.reset();
}

void Control::SetPressed(bool pressed) {
    // Only a change restarts the clock, so releasing a control that refused the press starts no
    // spring.
    if (std::exchange(pressed_, pressed) != pressed) changedAt_ = Time::Real();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) onClick.Emit();
}

Toggle::Toggle(Object* mark) : mark_(mark) { SetOnSilently(false); }

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnSilently(on);
    onValueChanged.Emit(on);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
    if (mark_) mark_->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) SetOn(!on_);
}

Slider::Slider(Rect* fill, Rect* knob) : fill_(fill), knob_(knob) {
    SetShowsFeedback(false);
    SetInteractable(knob != nullptr);
    SetValueSilently(0);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    // Compared after clamping: setting 2 on a 0 to 1 slider that is already at 1 reports nothing.
    if (value_ != before) onValueChanged.Emit(value_);
}

void Slider::SetValueSilently(float value) {
    // std::clamp would let NaN through, and it would then reach the fill and the knob.
    value_ = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
    if (fill_) fill_->SetSpan(kX, 0, NormalizedValue());
    if (knob_) knob_->SetAnchor({NormalizedValue(), 0.5f}, kCenter);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    // Keeps max from falling below min, which std::clamp requires.
    max_ = std::max(min, max);
    SetValue(value_);
}

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const Rect& track = RectOf(*this);
    // The local x is measured from the track's middle: 100 on a track of 400 gives 0.25 + 0.5 =
    // 0.75 of the range. Points beyond the ends are clamped by the setter.
    SetValue(Lerp(min_, max_, track.ToCanvas().Unapply(event.position).x / track.Length(kX) + 0.5f));
}

}  // namespace gridhold::ui
