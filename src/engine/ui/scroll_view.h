// Moves its content under a finger or the wheel, with inertia and a bounce at the ends, on real time.
// The content's anchored position is the scroll: y 0 shows its top and y grows as it scrolls on; sideways, x 0 shows
// its left end and x falls. It may be set or tweened directly.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace gridhold::ui {

class ScrollView : public Component, public DragHandler {
public:
    // `thumb` runs along its parent, and is hidden while all of the content shows.
    ScrollView(Rect* content, Axis axis, Rect* thumb = nullptr);

    Rect& Content() const { return *content_; }

    // Units scrolled from the start, and the most there can be.
    float Offset() const;
    float MaxOffset() const;
    // These clamp, and stop any movement.
    void SetOffset(float offset);
    void ScrollTo(const Rect& element);  // As near the middle of the view as it can come.
    void StopMovement() { velocity_ = 0; }

    void OnWheel(float notches);
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    float Direction() const { return axis_ == kY ? 1.0f : -1.0f; }
    float FingerAt(const PointerEvent& event) const;
    void MoveTo(float offset);
    void Glide(float seconds, float maxOffset);
    void PlaceThumb(float maxOffset);

    Handle<Rect> content_;
    Handle<Rect> thumb_;
    Axis axis_;
    bool dragging_ = false;
    float grabbedAt_ = 0;  // The offset less the finger's place, when the drag began.
    float lastOffset_ = 0;
    float velocity_ = 0;
};

}  // namespace gridhold::ui
