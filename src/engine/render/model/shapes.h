// The solid shapes of a part list, each as a stack of closed loops in the part's own space.
#pragma once

#include "engine/render/model/part.h"

namespace gridhold::render {

struct Loops {
    struct Point {
        glm::vec3 position;
        float blend;  // From the part's first colour to its last.
    };

    int width = 0;  // Points in each loop.
    std::vector<Point> points;

    int Count() const { return static_cast<int>(points.size()) / width; }
};

// A plate's five loops: the middle of its front, a shoulder, the rim, a shoulder, the middle of its back.
inline constexpr int kPlateLoops = 5;

// `density` is about 0.6 for the field and 1.5 for a close look.
Loops SolidLoops(const Part& part, float density);

// The point of a ball's surface in a direction from its centre. Other shapes count as the ball of their size.
glm::vec3 SurfacePoint(const Part& part, glm::vec3 direction);

}  // namespace gridhold::render
