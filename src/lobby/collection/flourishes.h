// Short bursts of light for the moments when something is gained. Each plays at the centre of the element that it is
// given, over that element's other children, and removes itself.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/tween/ease.h"
#include "engine/ui/node.h"

namespace gridhold {

struct Spray {
    std::string picture = "twinkle";
    Color color = kWhite;
    int count = 12;
    float size = 64;
    float reach = 260;
    float fall = 0;  // how far the pieces have dropped by the end
    float seconds = 0.6f;
};

void PlaySpray(Object& at, const Spray& spray);
// A ring that widens to `reach` as it fades.
void PlayShockwave(Object& at, Color color, float reach, float seconds = 0.5f);
// Paper in five colours.
void PlayConfetti(Object& at, int count = 60);
// A bounce, a ring and stars.
void Celebrate(Object& element);

// White over its parent that clears whenever it is shown: what follows a show that ends in white.
ui::Node Afterglow();

// For a show's timeline: 0 until `from`, 1 from `to` on, and eased between.
float Progress(float time, float from, float to, Ease ease = Ease::Linear);

}  // namespace gridhold
