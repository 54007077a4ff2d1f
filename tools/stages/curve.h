// A value by stage: straight lines between the points, level beyond the ends.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace gridhold::stages {

struct Point {
    int stage;
    double value;
};
using Curve = std::vector<Point>;

// The curve needs at least one point, in ascending stage order. `next` lies strictly beyond the
// stage and `last` does not, so the divisor is never zero. Between {5, 5} and {12, 10}, stage 8
// gives 5 + 5 * 3 / 7, about 7.14.
inline double At(const Curve& curve, int stage) {
    const auto next = std::ranges::upper_bound(curve, stage, {}, &Point::stage);
    if (next == curve.begin()) return curve.front().value;
    if (next == curve.end()) return curve.back().value;
    const Point& last = *(next - 1);
    return std::lerp(last.value, next->value, static_cast<double>(stage - last.stage) / (next->stage - last.stage));
}

inline int Whole(double value) { return static_cast<int>(std::lround(value)); }
inline int WholeAt(const Curve& curve, int stage) { return Whole(At(curve, stage)); }

}  // namespace gridhold::stages
