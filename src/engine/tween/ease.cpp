#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace gridhold {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * 2 * kPi / 0.3f); }

float Bounce(float t) {
    const float u = (1 - t) * 2.75f;
    const auto arc = [u](float middle, float depth) { return depth - (u - middle) * (u - middle); };
    if (u < 1) return arc(0, 1);
    if (u < 2) return arc(1.5f, 0.25f);
    if (u < 2.5f) return arc(2.25f, 0.0625f);
    return arc(2.625f, 0.015625f);
}

// The ease-in of each family, in the order of Ease; the other two are its mirror images.
constexpr std::array kFamilies{Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce};

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace gridhold
