// Buttons, toggles and sliders. Setting a value from code reports at once, and only a change; each has a silent setter.
#pragma once

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace gridhold::ui {

// While pressed a control is drawn a little smaller and darker, and greyed while not interactable. That is in the
// drawing only: its scale and colours stay the game's to set.
class Control : public Component, public PressHandler {
public:
    struct Look {
        float scale = 1;
        Color tint{1, 1, 1, 1};
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, and so are the groups above it.
    bool IsUsable() const;

    // For controls that are areas rather than things: a dimmed backdrop, a whole card.
    void SetShowsFeedback(bool shows) { showsFeedback_ = shows; }
    Look CurrentLook() const;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnClickCancelled() override { SetPressed(false); }

protected:
    void OnDisable() override;

private:
    void SetPressed(bool pressed);

    bool interactable_ = true;
    bool showsFeedback_ = true;
    bool pressed_ = false;
    std::optional<double> changedAt_;
};

class Button : public Control {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent&) override;
};

class Toggle : public Control {
public:
    // `mark` is shown while the toggle is on.
    explicit Toggle(Object* mark = nullptr);

    Signal<bool> onValueChanged;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnPointerClick(const PointerEvent&) override;

private:
    Handle<Object> mark_;
    bool on_ = false;
};

// A value from 0 to 1, or in another range, shown left to right. Without a knob it is a bar, which touches do not move.
class Slider : public Control, public DragHandler {
public:
    Slider(Rect* fill, Rect* knob);

    Signal<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueSilently(float value);
    float MaxValue() const { return max_; }
    // Clamps the value into the new range.
    void SetRange(float min, float max);
    float NormalizedValue() const;

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    Handle<Rect> fill_;
    Handle<Rect> knob_;
    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
};

}  // namespace gridhold::ui
