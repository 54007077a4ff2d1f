// What the player did since the last frame. Touch and mouse are one pointer, in screen pixels from the lower left.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace gridhold {

struct TouchEvent {
    enum class Phase { Down, Move, Up };

    Phase phase;
    Vec2 position;
};

// Collected by the host between two frames.
struct InputFrame {
    std::vector<TouchEvent> touches;
    float wheel = 0;  // notches; away from the player is positive
    bool back = false;
};

class Input : public Service<Input> {
public:
    static const std::vector<TouchEvent>& Touches() { return Get().frame_.touches; }
    static bool IsTouching() { return Get().touching_; }
    // The pointer also moves without touching when it is a mouse.
    static Vec2 Position() { return Get().position_; }
    // How far the pointer has moved in this frame while touching.
    static Vec2 Movement() { return Get().movement_; }
    static float Wheel() { return Get().frame_.wheel; }
    // The phone's back key, or Escape.
    static bool BackPressed() { return Get().frame_.back; }
    // The same, and nobody else hears of this press.
    static bool TakeBack() { return std::exchange(Get().frame_.back, false); }

    void BeginFrame(InputFrame frame);

private:
    InputFrame frame_;
    Vec2 position_{0};
    Vec2 movement_{0};
    bool touching_ = false;
};

}  // namespace gridhold
