// What the engine calls to run the interface.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/pointer.h"

namespace gridhold {
class SpriteBatch;
}

namespace gridhold::ui {

// Turns touches and the wheel into the events of pointer.h.
class EventSystem {
public:
    // Once a frame, in the input phase.
    void ProcessInput();

private:
    void Press(Vec2 screenPoint);
    void Move(Vec2 screenPoint);
    void Release();
    void TurnWheel(float notches);
    template <class Handler, class Call>
    void Deliver(const Handle<Object>& target, Call call);

    bool touching_ = false;
    PointerEvent event_;
    Handle<Object> pressed_;
    Handle<Object> dragged_;
};

// Adds every shown canvas to a batch that has begun. Drawing changes nothing that the game can see.
void Draw(SpriteBatch& batch);

}  // namespace gridhold::ui
