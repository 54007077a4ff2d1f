// Keeps a mix inside what the device can play. It ducks at once at a peak that would clip and recovers in about a
// quarter of a second; a mix that already fits passes through unchanged.
#pragma once

#include <span>

namespace gridhold {

class Limiter {
public:
    // `samples` is interleaved stereo. Both sides duck together, so that nothing seems to move.
    void Process(std::span<float> samples);

private:
    float duck_ = 0;  // The share of the level being held back.
};

}  // namespace gridhold
