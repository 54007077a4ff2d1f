// The two movements that the lobby's tiles share.
#pragma once

#include "engine/tween/tween.h"

namespace gridhold {

inline constexpr float kPressedScale = 0.9f;

// How a tile gives way under a finger, and comes back with a scale of 1.
inline void PressScale(Object& tile, float scale, float seconds = 0.2f) {
    tween::Kill(tile);
    tween::Scale(tile, scale, seconds);
}

// Shows the arrow over a tile that may be picked, and bobs it until its tweens are killed.
inline void BobPickArrow(Object& arrow, float height) {
    constexpr float kRise = 20;
    constexpr float kSeconds = 0.5f;
    tween::Kill(arrow);
    arrow.SetLocalPosition({0, height, 0}).SetActive(true);
    tween::LocalMoveY(arrow, height + kRise, kSeconds).SetLoops(kForever, Loop::Yoyo);
}

}  // namespace gridhold
