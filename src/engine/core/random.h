// Two generators: Random::Range and Random::Play decide play, Random::Looks decides only what is seen. Drawing more or
// fewer sparks therefore never changes a game.
#pragma once

#include <cstdint>
#include <iterator>

namespace gridhold {

// PCG32, so that a seed means the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0);

    std::uint32_t Next();
    // From `min` up to but excluding `max`; `min` when there is nothing between.
    int Int(int min, int max);
    // From `min` to `max`, both included.
    float Float(float min = 0, float max = 1);
    // One element of a list that is not empty.
    auto& Pick(auto& list) { return list[Int(0, static_cast<int>(std::size(list)))]; }

    static Random& Play();
    static Random& Looks();
    static void Seed(std::uint64_t seed);

    static int Range(int min, int max) { return Play().Int(min, max); }
    static float Range(float min, float max) { return Play().Float(min, max); }

private:
    std::uint64_t state_ = 0;
};

}  // namespace gridhold
