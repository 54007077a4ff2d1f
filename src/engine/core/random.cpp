/*
 * A 64-bit linear congruential state drives each generator, and every draw scrambles the old state
 * into 32 bits. The two shared generators are seeded together but run apart.
 */
#include "engine/core/random.h"

#include <bit>

namespace gridhold {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
constexpr std::uint32_t kFloatSteps = (1U << 24) - 1;

Random play;
Random looks;

}  // namespace

Random::Random(std::uint64_t seed) : state_(seed + kIncrement) { Next(); }

std::uint32_t Random::Next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    // The top five bits of the old state choose the rotation, 0 to 31.
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::Int(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the draw without a division: 2^31 with a span of 6 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Random::Float(float min, float max) {
    // Keeps 24 bits, which a float holds exactly, so the largest draw divides to 1.
    return min + (max - min) * (static_cast<float>(Next() >> 8) / kFloatSteps);
}

Random& Random::Play() { return play; }

Random& Random::Looks() { return looks; }

void Random::Seed(std::uint64_t seed) {
    play = Random(seed);
    looks = Random(~seed);
}

}  // namespace gridhold
