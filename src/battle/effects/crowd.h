// Counts how many things of a kind are on show, so that each newcomer can be drawn smaller the more there are. That
// keeps the board readable under hundreds of missiles and numbers. It decides only what is seen.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/component.h"

namespace gridhold {

// One of the crowd for as long as it is live.
template <class Kind>
class CrowdMember : public Component {
public:
    // 1 up to `roomFor` members; beyond, the scale at which all of them would cover no more than that many do.
    static float Scale(int roomFor, float least) {
        if (count_ <= roomFor) return 1;
        return std::max(least, std::sqrt(static_cast<float>(roomFor) / static_cast<float>(count_)));
    }

private:
    void OnEnable() override { ++count_; }
    void OnDisable() override { --count_; }

    static inline int count_ = 0;
};

}  // namespace gridhold
