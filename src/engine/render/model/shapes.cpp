/*
 * Generates the vertices of solid parts as loops of equal width, stacked from one end to the
 * other. SolidLoops picks a generator by kind; it settles the width from the density, the part or
 * its outline, then appends loop after loop, so a point's index is loop * width + place in the
 * loop. Ends close by shrinking a loop to a single point, except on a lathe, whose ends follow its
 * own points. SurfacePoint holds the formula that Ball uses for its vertices.
 */
#include "engine/render/model/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/data/space.h"

namespace gridhold::render {
namespace {

using space::Share;

bool IsClose(float density) { return density > 1; }

// Gives an even count from 6 to 32: a radius of 0.5 makes 22 * 0.6 = 13.2, so 12, for the field,
// and 22 * 1.4 = 30.8, so 30, close up.
int SegmentsFor(float radius, float density) {
    return std::clamp(static_cast<int>(density * (7 + 30 * radius)) / 2 * 2, 6, 32);
}

int Or(int given, int fallback) { return given > 0 ? given : fallback; }

glm::vec2 OnCircle(float turns) { return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)}; }

Loops Ball(const Part& part, float density) {
    Loops loops{Or(part.segments, SegmentsFor(std::max({part.size.x, part.size.y, part.size.z}), density)), {}};
    const int rows = Or(part.rows, std::max(4, loops.width * 2 / 3));
    for (int row = 0; row <= rows; ++row) {
        // Half a turn from pole to pole: x is the height, falling from 1 to -1, and y is the
        // radius, 0 at both ends.
        const glm::vec2 latitude = OnCircle(Share(row, rows) / 2);
        for (int i = 0; i < loops.width; ++i) {
            const glm::vec2 around = OnCircle(Share(i, loops.width)) * latitude.y;
            loops.points.push_back(
                {SurfacePoint(part, {around.x, latitude.x, around.y}), glm::smoothstep(0.2f, 0.9f, Share(row, rows))});
        }
    }
    return loops;
}

Loops RoundedBox(const Part& part, float density) {
    // Marks a loop that shrinks to the axis to close the bottom or top; it is not an inset.
    constexpr float kMiddle = -1;
    const float top = part.size.y;
    const float bevel = part.bevel;
    // Inset from the side, and height.
    std::vector<glm::vec2> profile{{kMiddle, -top}, {0, -top}, {0, top - bevel}};
    if (IsClose(density)) {
        profile.insert(profile.end(), {{bevel * 0.3f, top - bevel * 0.3f}, {bevel, top}, {bevel * 1.2f, top}});
    } else {
        profile.emplace_back(bevel, top);
    }
    profile.emplace_back(kMiddle, top);

    const int steps = IsClose(density) ? 3 : 2;
    const glm::vec2 cornerCentre = glm::vec2(part.size.x, part.size.z) - part.cornerRadius;
    Loops loops{4 * (steps + 1), {}};
    for (const glm::vec2& level : profile) {
        for (int i = 0; i < loops.width; ++i) {
            const int corner = i / (steps + 1);
            const glm::vec2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
            // Subtracting the corner repeats the angle where two corners meet: with 2 steps, i = 2
            // and i = 3 both lie at 2/8 of a turn but about different centres, which leaves the
            // flat side between them. The lower limit keeps the arc from turning inside out when
            // the inset exceeds the radius.
            const glm::vec2 arc =
                OnCircle(Share(i - corner, 4 * steps)) * std::max(0.005f, part.cornerRadius - level.x);
            const glm::vec2 plan = level.x == kMiddle ? glm::vec2(0) : side * cornerCentre + arc;
            loops.points.push_back({{plan.x, level.y, plan.y}, 0.5f - 0.5f * level.y / top});
        }
    }
    return loops;
}

Loops Lathe(const Part& part, float density) {
    Loops loops{Or(part.segments, SegmentsFor(0.45f, density)), {}};
    for (std::size_t row = 0; row < part.points.size(); ++row) {
        const glm::vec4 point = part.points[row];
        for (int i = 0; i < loops.width; ++i) {
            const glm::vec2 around = OnCircle(Share(i, loops.width)) * point.x;
            // z is the height of a ripple that repeats 'wave' times round the loop. With no waves
            // the cosine stays at 1 and z lifts the loop evenly.
            const float hem = point.z * OnCircle(Share(i, loops.width) * part.waves).x;
            loops.points.push_back(
                {glm::vec3(around.x, point.y + hem, around.y) * part.size, Share(row, part.points.size() - 1)});
        }
    }
    return loops;
}

// A Catmull-Rom curve through the knots, of which there must be at least two. It interpolates w
// too, so a tube's radius changes smoothly. Three knots with 5 subdivisions give 2 * 5 + 1 = 11
// points.
std::vector<glm::vec4> Spline(const std::vector<glm::vec4>& knots, int subdivisions) {
    const int spans = static_cast<int>(knots.size()) - 1;
    std::vector<glm::vec4> path;
    for (int i = 0; i <= spans * subdivisions; ++i) {
        const int span = std::min(i / subdivisions, spans - 1);
        const float t = Share(i, subdivisions) - static_cast<float>(span);
        const glm::vec4& b = knots[span];
        const glm::vec4& c = knots[span + 1];
        // At the ends the missing neighbour is mirrored through the end knot.
        const glm::vec4 a = span > 0 ? knots[span - 1] : 2.0f * b - c;
        const glm::vec4 d = span + 1 < spans ? knots[span + 2] : 2.0f * c - b;
        path.push_back(b +
                       0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
    return path;
}

Loops Tube(const Part& part, float density) {
    constexpr float kRoundCapRadius = 0.04f;
    const auto path =
        Spline(part.points, part.points.size() == 2 ? 1 : Or(part.subdivisions, IsClose(density) ? 5 : 2));
    const int last = static_cast<int>(path.size()) - 1;
    const float widest = std::ranges::max(part.points, {}, [](glm::vec4 point) { return point.w; }).w;

    Loops loops{SegmentsFor(widest, density), {}};
    glm::vec3 side(0.31f, 0.12f, 0.9f);  // Any direction that no tube starts along.
    for (int i = 0; i <= last; ++i) {
        const glm::vec3 along = space::Direction(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
        // Carrying over the last side, less its share along the new direction, keeps neighbouring
        // loops from twisting against each other.
        side = space::Direction(side - along * glm::dot(side, along));
        const auto addLoop = [&](float advance, float radius) {
            for (int e = 0; e < loops.width; ++e) {
                const glm::vec2 around = OnCircle(Share(e, loops.width)) * radius;
                const glm::vec3 offset = along * advance + side * around.x + glm::cross(along, side) * around.y;
                loops.points.push_back({(glm::vec3(path[i]) + offset * path[i].w) * part.size, Share(i, last)});
            }
        };
        // Advance and radius are in units of the tube's radius, so the tips stand one radius
        // beyond the ends. The extra loop at 0.7, 0.7 lies near 45 degrees; a radius of 0.05 gets
        // it at density 1.4 (0.07) but not at 0.6 (0.03).
        const bool roundCap = path[i].w * density > kRoundCapRadius;
        if (i == 0) addLoop(-1, 0);
        if (i == 0 && roundCap) addLoop(-0.7f, 0.7f);
        addLoop(0, 1);
        if (i == last && roundCap) addLoop(0.7f, 0.7f);
        if (i == last) addLoop(1, 0);
    }
    return loops;
}

std::vector<glm::vec2> PlateOutline(const std::vector<glm::vec4>& points, int subdivisions) {
    std::vector<glm::vec2> outline;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 point = points[i];
        if (points[i].z == 0) {
            outline.push_back(point);
            continue;
        }
        const glm::vec2 before = points[(i + points.size() - 1) % points.size()];
        const glm::vec2 after = points[(i + 1) % points.size()];
        // Ordinary neighbours are the curve's ends and are added on their own turn, so this adds
        // the inner steps. From 0,0 by 1,0 to 1,1 the middle is 0.75,0.25.
        for (int step = 1; step < subdivisions; ++step) {
            const float t = Share(step, subdivisions);
            outline.push_back(glm::mix(glm::mix(before, point, t), glm::mix(point, after, t), t));
        }
    }
    return outline;
}

Loops Plate(const Part& part, float density) {
    const auto outline = PlateOutline(part.points, IsClose(density) ? 6 : 3);
    glm::vec2 mean(0);
    // Starts above zero so that the blend can divide by it even if all points coincide.
    float reach = 1e-6f;
    for (const glm::vec2& point : outline) {
        mean += point / static_cast<float>(outline.size());
        reach = std::max(reach, glm::distance(point, outline[0]));
    }
    // Share of the way to the rim, and of the thickness.
    constexpr glm::vec2 kProfile[kPlateLoops] = {{0, 1}, {0.8f, 0.75f}, {1, 0}, {0.8f, -0.75f}, {0, -1}};
    Loops loops{static_cast<int>(outline.size()), {}};
    for (const glm::vec2& level : kProfile) {
        for (const glm::vec2& rim : outline) {
            const glm::vec2 point = glm::mix(part.centre.value_or(mean), rim, level.x);
            // The bend shifts front and back alike, by the square of the distance from the origin:
            // a bend of 0.5 at distance 2 adds 2.
            const float depth = level.y * part.thickness + part.bend * glm::dot(point, point);
            loops.points.push_back({glm::vec3(point, depth) * part.size, glm::distance(point, outline[0]) / reach});
        }
    }
    return loops;
}

}  // namespace

Loops SolidLoops(const Part& part, float density) {
    switch (part.kind) {
        case PartKind::Box: return RoundedBox(part, density);
        case PartKind::Lathe: return Lathe(part, density);
        case PartKind::Tube: return Tube(part, density);
        case PartKind::Plate: return Plate(part, density);
        default: return Ball(part, density);
    }
}

glm::vec3 SurfacePoint(const Part& part, glm::vec3 direction) {
    if (part.squareness > 0) {
        const float exponent = 2 + part.squareness;
        const glm::vec3 powers = glm::pow(glm::abs(direction), glm::vec3(exponent));
        // Pushes the point out towards a box: with squareness 2, 0.71,0.71,0 becomes 0.84,0.84,0.
        // Without squareness the direction is used as it is, so it must have length 1.
        direction /= std::pow(powers.x + powers.y + powers.z, 1 / exponent);
    }
    // A taper of 0.3 narrows the top to 0.7 and widens the bottom to 1.3.
    const float girth = 1 - part.taper * direction.y;
    return direction * glm::vec3(girth, 1, girth) * part.size;
}

}  // namespace gridhold::render
