// The moves of the intro, for an element's Do(). Times count from the moment that its part is played.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "foundation/services/sound_manager.h"

namespace gridhold::cue {

using Move = std::function<void(Object&)>;

// These three end where the layout put the element, which is unseen before.
Move Pop(float at);
Move Slam(float at);
Move FadeIn(float at, float seconds);

Move Enter(Vec2 offset, float at, float seconds, Ease ease = Ease::OutCubic);
Move Leave(Vec2 offset, float at, float seconds, Ease ease = Ease::InQuad);
Move Grow(float fromScale, float at, float seconds);
Move Turn(float degrees, float at, float seconds);
Move Shake(float strength, float at, float seconds);
// Unseen, then fully there, then fading.
Move Flash(float at, float seconds);
Move Hide(float at);
Move Sound(SfxType sound, float at);

}  // namespace gridhold::cue
