/*
 * Folds a frame's touch events, in order, into the pointer's position, touching state and
 * movement.
 */
#include "engine/core/input.h"

namespace gridhold {

void Input::BeginFrame(InputFrame frame) {
    frame_ = std::move(frame);
    movement_ = Vec2{0};
    for (const TouchEvent& touch : frame_.touches) {
        // Tested before the phase is applied, so a Down adds no movement and an Up still adds its
        // last stretch.
        if (touching_) movement_ += touch.position - position_;
        position_ = touch.position;
        if (touch.phase != TouchEvent::Phase::Move) touching_ = touch.phase == TouchEvent::Phase::Down;
    }
}

}  // namespace gridhold
