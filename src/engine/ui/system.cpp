/*
 * Routes each touch through press, move and release, and draws the display list. A press picks the
 * object for presses and the one for drags, and both are kept by handle until the next press,
 * wherever the finger goes. One event record lives through the touch, so each movement is measured
 * from the last one handled.
 */
#include "engine/ui/system.h"

#include "engine/core/input.h"
#include "engine/render/sprite_batch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/inspect.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace gridhold::ui {

void EventSystem::ProcessInput() {
    // Drawing arranges layouts too; doing it here makes a game that is drawn and one that is not run alike.
    Layout::ArrangeShown();
    const std::vector<TouchEvent>& touches = Input::Touches();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const TouchEvent& touch = touches[i];
        // Of a run of moves only the last is handled, and its delta covers the whole run.
        const bool movesAgain = i + 1 < touches.size() && touches[i + 1].phase == TouchEvent::Phase::Move;
        if (touch.phase == TouchEvent::Phase::Down)
            Press(touch.position);
        else if (touch.phase == TouchEvent::Phase::Up || !movesAgain)
            Move(touch.position);
        // The lift has already been handled as a move, so click and drop are judged where the
        // finger left, and a last jump can still begin a drag.
        if (touch.phase == TouchEvent::Phase::Up) Release();
    }
    if (Input::Wheel() != 0 && !touching_) TurnWheel(Input::Wheel());
}

// Handlers may add components, so the list is walked by index.
template <class Handler, class Call>
void EventSystem::Deliver(const Handle<Object>& target, Call call) {
    // The target and the count are looked at again each time round, as a handler may destroy the
    // object or change its components.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i].get();
        Handler* handler = component->IsLive() ? dynamic_cast<Handler*>(component) : nullptr;
        if (!handler) continue;
        event_.dragged = event_.dragging ? dragged_.Get() : nullptr;
        if constexpr (std::invocable<Call, Handler&>)
            std::invoke(call, *handler);
        else
            std::invoke(call, *handler, event_);
    }
}

void EventSystem::Press(Vec2 screenPoint) {
    // Ends a touch whose lift never came, so that its handlers still get their up and drag end.
    Release();
    const Vec2 position = ScreenToCanvas(screenPoint);
    touching_ = true;
    event_ = {.position = position, .pressPosition = position, .screenPosition = screenPoint};
    Object* touched = ElementAt(position);
    pressed_ = NearestWith<PressHandler>(touched);
    dragged_ = NearestWith<DragHandler>(touched);
    Deliver<PressHandler>(pressed_, &PressHandler::OnPointerDown);
    Deliver<DragHandler>(dragged_, &DragHandler::OnDragPossible);
}

void EventSystem::Move(Vec2 screenPoint) {
    if (!touching_ || screenPoint == event_.screenPosition) return;
    const Vec2 position = ScreenToCanvas(screenPoint);
    event_.delta = position - event_.position;
    event_.position = position;
    event_.screenPosition = screenPoint;
    // Measured from the press, not from the last move, so slow drags count too. With no drag
    // handler a touch never becomes a drag, and can click however far it strayed in between. The
    // move that passes the threshold delivers both OnBeginDrag and OnDrag.
    if (!event_.dragging && dragged_ && glm::distance(position, event_.pressPosition) > kDragThreshold) {
        event_.dragging = true;
        Deliver<PressHandler>(pressed_, &PressHandler::OnClickCancelled);
        Deliver<DragHandler>(dragged_, &DragHandler::OnBeginDrag);
    }
    if (event_.dragging) Deliver<DragHandler>(dragged_, &DragHandler::OnDrag);
}

void EventSystem::Release() {
    // Cleared before any handler runs, so a second release does nothing.
    if (!std::exchange(touching_, false)) return;
    Object* under = ElementAt(event_.position);
    // Click and drop target are settled before OnPointerUp, whose handlers may move or hide what
    // lies under the finger. If nothing was pressed and nothing is under it, this is true, but
    // delivery to an empty handle does nothing.
    const bool clicks = !event_.dragging && pressed_ == NearestWith<PressHandler>(under);
    const Handle<Object> dropTarget = event_.dragging ? NearestWith<DropHandler>(under) : nullptr;
    Deliver<PressHandler>(pressed_, &PressHandler::OnPointerUp);
    if (clicks) Deliver<PressHandler>(pressed_, &PressHandler::OnPointerClick);
    Deliver<DropHandler>(dropTarget, &DropHandler::OnDrop);
    if (event_.dragging) Deliver<DragHandler>(dragged_, &DragHandler::OnEndDrag);
}

void EventSystem::TurnWheel(float notches) {
    // Goes by where the pointer is now, as the wheel turns without a press.
    Object* list = NearestWith<ScrollView>(ElementAt(ScreenToCanvas(Input::Position())));
    if (list) list->Get<ScrollView>()->OnWheel(notches);
}

void Draw(SpriteBatch& batch) {
    for (const DisplayItem& item : ListDisplay(Feedback::With)) {
        if (!item.graphic || item.tint.a * item.graphic->Alpha() <= 0) continue;
        batch.SetClip(item.clip);
        batch.StartElement(item.object);
        item.graphic->Draw(batch, item.box, item.placement, item.tint);
    }
    // Opens the clip to the whole view again, or the last element's would cut whatever is drawn
    // next in this batch.
    batch.SetClip({{}, batch.ViewSize()});
}

}  // namespace gridhold::ui
