// How a card gives way under a finger.
#pragma once

#include "engine/tween/tween.h"

namespace gridhold {

inline void PressScale(Object& card, float scale) {
    constexpr float kSeconds = 0.2f;
    tween::Kill(card);
    tween::Scale(card, scale, kSeconds);
}

}  // namespace gridhold
