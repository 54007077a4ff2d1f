/*
 * Scales each stereo frame by a held-back share that jumps up at a loud peak and then decays frame
 * by frame.
 */
#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace gridhold {
namespace {

constexpr float kCeiling = 0.95f;
constexpr float kKeptPerFrame = 0.9997f;
constexpr float kInaudible = 1e-4f;

}  // namespace

void Limiter::Process(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        duck_ = duck_ > kInaudible ? duck_ * kKeptPerFrame : 0;
        // A peak of 1.9 gives 1 - 0.95 / 1.9 = 0.5, so that sample leaves at 0.95.
        if (peak > kCeiling) duck_ = std::max(duck_, 1 - kCeiling / peak);
        samples[i] *= 1 - duck_;
        samples[i + 1] *= 1 - duck_;
    }
}

}  // namespace gridhold
