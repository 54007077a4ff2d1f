// Random numbers for looks that must come out the same each time they are worked out from their seed.
// Every particle gets its own dice in every frame, so unlike Random these start unrelated from neighbouring seeds.
#pragma once

#include <cstdint>

#include "engine/render/data/fields.h"

namespace gridhold::render {

class Dice {
public:
    Dice(std::uint32_t seed, std::uint32_t index) : state_(Scramble(seed) + index * kStride) {
        state_ = Scramble(state_);
    }

    // From 0 up to 1.
    float Roll() { return static_cast<float>(Scramble(state_ += kStride) >> 8) / (1 << 24); }
    float Roll(Range range) { return range.At(Roll()); }

private:
    static constexpr std::uint32_t kStride = 0x9e3779b9;

    static std::uint32_t Scramble(std::uint32_t x) {
        x = (x ^ x >> 16) * 0x7feb352d;
        x = (x ^ x >> 15) * 0x846ca68b;
        return x ^ x >> 16;
    }

    std::uint32_t state_;
};

}  // namespace gridhold::render
