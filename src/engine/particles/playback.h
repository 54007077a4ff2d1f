// All that a playing effect has to remember. Its particles are worked out from this alone whenever a frame is drawn,
// so frames that are not drawn simulate nothing.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <limits>

namespace gridhold::render {

// Where something has been during the last second or so.
class Trail {
public:
    void Clear() { count_ = 0; }
    bool IsDue(float age) const { return count_ == 0 || age - Newest(0).age >= kInterval; }
    void Record(float age, glm::vec3 position) { marks_[count_++ % kMarks] = {position, age}; }

    // The position at an earlier age, given the present one. Before the oldest mark it is that mark's.
    glm::vec3 At(float age, float nowAge, glm::vec3 nowPosition) const;

private:
    struct Mark {
        glm::vec3 position;
        float age;
    };

    static constexpr std::size_t kMarks = 32;
    static constexpr float kInterval = 0.03f;

    const Mark& Newest(std::size_t back) const { return marks_[(count_ - 1 - back) % kMarks]; }

    std::array<Mark, kMarks> marks_{};
    std::size_t count_ = 0;
};

struct Playback {
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    std::uint32_t seed = 0;
    float age = 0;
    float stopAge = kNever;
    Trail trail;

    void Restart(std::uint32_t newSeed) {
        seed = newSeed;
        age = 0;
        stopAge = kNever;
        trail.Clear();
    }
};

}  // namespace gridhold::render
