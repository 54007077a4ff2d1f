// How components hear of touches: derive from one or more of the handlers, besides Component.
// A touch goes to the topmost element that catches it, and from there up to the nearest object with an enabled
// handler of each kind. So a tile that handles only presses leaves drags to the list it is in; one that handles
// drags too passes on those it does not want by calling the list's own OnBeginDrag, OnDrag and OnEndDrag.
// Lifting the finger delivers up, click, drop and drag end, in that order.
#pragma once

#include "engine/core/math.h"

namespace gridhold {
class Object;
}

namespace gridhold::ui {

// Canvas units that a finger must travel before it drags.
inline constexpr float kDragThreshold = 20;

// Positions are in canvas space.
struct PointerEvent {
    Vec2 position{};
    Vec2 delta{};  // The latest movement.
    Vec2 pressPosition{};
    Vec2 screenPosition{};  // As Input gives it, for a camera's rays.
    bool dragging = false;
    Object* dragged = nullptr;  // The object that handles the drag; valid during the call.
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Comes to the pressed element wherever the finger is lifted, after a drag too.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Lifted over the pressed element, with no drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    // The press has become a drag, this element's or another's.
    virtual void OnClickCancelled() {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    // A finger is down that may come to drag this element.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    // A drag ended over this element. What is dragged must let touches through, or it is itself on top.
    virtual void OnDrop(const PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

}  // namespace gridhold::ui
