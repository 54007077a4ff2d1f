/*
 * Builds the mesh of a model from its list of parts. Mesher takes the parts in order: Place works
 * out every copy of a part from the copies of its parent and gives solid copies their joints, then
 * each copy is added as a solid, a decal or a flat sheet. A parent must therefore stand before its
 * children in the list. Solids are stitched from loops of points and lit by computed normals,
 * while pictures are laid as grids over a parent or a plane. Everything gathers in one mesh, in
 * the model's space, with separate index lists for outlined, plain and picture triangles.
 */
#include "engine/render/model/mesh.h"

#include <algorithm>
#include <array>

#include "engine/render/model/shapes.h"

namespace gridhold::render {
namespace {

using namespace space;
using Triangle = std::array<int, 3>;

constexpr float kFacetUnlit = 0.75f;

// Part lists are written as the model is seen from its front, x to the viewer's right.
const glm::mat4 kMirror = Scale({-1, 1, 1});

// One copy of a part: mirrors and rings make several, and so do the copies of its parent.
struct Copy {
    glm::mat4 matrix;
    int joint;
};

// The third column of the result is where +z ends up: the direction from the parent's middle to
// the seat.
glm::mat4 SeatTurn(const Part& part) { return Turn(kY, part.seat.x) * Turn(kX, -part.seat.y); }

// Where the mirror, the grid and the ring put a part within its parent.
std::vector<glm::mat4> Repeats(const Part& part) {
    std::vector<glm::mat4> repeats;
    for (int cell = 0; cell < part.gridCount.x * part.gridCount.y; ++cell) {
        // Cell 4 of a grid 3 wide is column 1, row 1. Cell 0 has no shift, so the grid grows from
        // the part's own place and is not centred on it. A count of 0 leaves the part, and its
        // children, without copies.
        const glm::vec2 shift = glm::vec2(cell % part.gridCount.x, cell / part.gridCount.x) * part.gridStep;
        for (int i = 0; i < part.ring.count; ++i) {
            const float degrees = part.ring.start + part.ring.step * static_cast<float>(i);
            repeats.push_back(Move({shift.x, 0, shift.y}) * Turn(part.ring.axis, degrees));
            // Mirrors the whole repeat, shift and ring turn included, so the twin lands opposite
            // in the parent's space.
            if (part.mirrored) repeats.push_back(kMirror * repeats.back());
        }
    }
    return repeats;
}

// A faceted part ignores its own `unlit`: 0.75 becomes the byte 191.
std::uint8_t Unlit(const Part& part) { return ToBytes(glm::vec4(part.faceted ? kFacetUnlit : part.unlit)).x; }

// Not of unit length: it is twice the triangle's area, which Stitch needs for its volume and its
// test for empty triangles.
glm::vec3 FaceNormal(const std::vector<glm::vec3>& points, const Triangle& t) {
    return glm::cross(points[t[1]] - points[t[0]], points[t[2]] - points[t[0]]);
}

// Joins neighbouring loops, wound so that the faces look outward whichever way the loops run.
std::vector<Triangle> Stitch(const std::vector<glm::vec3>& points, int width) {
    glm::vec3 centre(0);
    for (const glm::vec3& point : points) centre += point / static_cast<float>(points.size());

    std::vector<Triangle> triangles;
    float volume = 0;
    for (int a = 0; a + width < static_cast<int>(points.size()); ++a) {
        // The next point of the same loop, wrapping at its end: with width 8, point 15 is followed
        // by 15 - 7 + 0 = 8.
        const int b = a - a % width + (a + 1) % width;
        for (const Triangle& triangle : {Triangle{a, b, b + width}, Triangle{a, b + width, a + width}}) {
            const glm::vec3 normal = FaceNormal(points, triangle);
            // Where a loop is drawn together into a point, one triangle of each quad has no area
            // and no usable normal.
            if (glm::length(normal) < 1e-7f) continue;
            triangles.push_back(triangle);
            // Adds six times the signed volume between the triangle and the centre. A negative sum
            // means that the faces look inward, as they can after a mirroring matrix, and all of
            // them are turned over.
            volume += glm::dot(points[a] - centre, normal);
        }
    }
    if (volume < 0) {
        for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
    }
    return triangles;
}

std::vector<glm::vec3> SmoothNormals(const std::vector<glm::vec3>& points, const std::vector<Triangle>& triangles,
                                     int width) {
    std::vector<glm::vec3> normals(points.size(), glm::vec3(0));
    for (const Triangle& triangle : triangles) {
        const glm::vec3 normal = Direction(FaceNormal(points, triangle));
        for (int k = 0; k < 3; ++k) {
            const glm::vec3& corner = points[triangle[k]];
            const float cosine = glm::dot(Direction(points[triangle[(k + 1) % 3]] - corner),
                                          Direction(points[triangle[(k + 2) % 3]] - corner));
            // Weighting by the corner's angle keeps the split of a quad into two triangles from
            // tilting the normal. The clamp matters because rounding can push the cosine past 1,
            // where acos gives no number.
            normals[triangle[k]] += normal * std::acos(std::clamp(cosine, -1.0f, 1.0f));
        }
    }
    // An end loop drawn together into a pole shares one normal.
    for (const int first : {0, static_cast<int>(points.size()) - width}) {
        // In a pole the point half a loop away coincides with the first; in an open end it lies
        // across the opening.
        if (glm::distance(points[first], points[first + width / 2]) > 1e-4f) continue;
        glm::vec3 sum(0);
        for (int i = 0; i < width; ++i) sum += normals[first + i];
        std::fill_n(normals.begin() + first, width, sum);
    }
    return normals;
}

// A plate is lit as a pillow, whatever the slivers of its outline would give.
void PuffNormals(const std::vector<glm::vec3>& points, int width, std::vector<glm::vec3>& normals) {
    constexpr float kShoulderTilt = 0.45f;
    const glm::vec3 front = Direction(points.front() - points.back());
    const glm::vec3 middle = (points.front() + points.back()) / 2.0f;
    // Counts on five loops from front to back. The middle one, the rim, keeps its smooth normals.
    // The sums are not of unit length; AddSolid normalises them.
    for (int i = 0; i < width; ++i) {
        const glm::vec3 tilt = Direction(points[2 * width + i] - middle) * kShoulderTilt;
        normals[i] = front;
        normals[width + i] = front + tilt;
        normals[3 * width + i] = -front + tilt;
        normals[4 * width + i] = -front;
    }
}

class Mesher {
public:
    Mesher(const std::vector<Part>& parts, float density) : parts_(parts), density_(density) {}

    Mesh Build() {
        mesh_.joints.emplace_back().name = "all";
        for (const Part& part : parts_) {
            // Runs for every kind of part, so that an index into `copies_` is also an index into
            // `parts_`.
            copies_.push_back(Place(part));
            if (part.kind == PartKind::Decal) {
                for (const Copy& copy : copies_.back()) AddDecal(part, copy);
            } else if (part.kind == PartKind::Sheet) {
                for (const Copy& copy : copies_.back()) AddSheet(part, copy);
            } else {
                const Loops loops = SolidLoops(part, density_);
                for (const Copy& copy : copies_.back()) AddSolid(part, loops, copy);
            }
        }
        return std::move(mesh_);
    }

private:
    glm::mat4 LocalMatrix(const Part& part) const {
        // AddDecal works in the parent's space and applies the seat and the roll itself.
        if (part.kind == PartKind::Decal) return glm::mat4(1);
        glm::mat4 own = Move(part.position) * Turn(part.rotation);
        if (!part.seated || part.parent < 0) return own;
        const glm::mat4 seat = SeatTurn(part);
        // The part's own position then counts from the seat on the surface, with z pointing away
        // from the parent.
        return Move(SurfacePoint(parts_[part.parent], seat[2])) * seat * own;
    }

    std::vector<Copy> Place(const Part& part) {
        const glm::mat4 local = LocalMatrix(part);
        const auto repeats = Repeats(part);
        std::vector<Copy> copies;
        for (const Copy& parent : part.parent < 0 ? std::vector<Copy>{{kMirror, 0}} : copies_[part.parent]) {
            for (const glm::mat4& repeat : repeats) {
                // The local matrix acts first, so a ring swings the part's offset around the
                // parent's axis. Copies multiply: two copies of a parent and a ring of three make
                // six.
                const glm::mat4 matrix = parent.matrix * repeat * local;
                copies.push_back({matrix, part.picture.empty() ? AddJoint(part, matrix, parent.joint) : parent.joint});
            }
        }
        return copies;
    }

    int AddJoint(const Part& part, const glm::mat4& matrix, int parent) {
        constexpr float kNeck = 0.7f;
        glm::vec3 pivot(0);
        // A joint turns about the part's origin, except that a tube turns about its first point
        // and a head about a neck 0.7 of its half height below the middle.
        if (part.kind == PartKind::Tube) pivot = glm::vec3(part.points.front()) * part.size;
        if (part.kind == PartKind::Ball && part.name == "head") pivot.y = -part.size.y * kNeck;
        // Root parts start from kMirror, so a plain copy has a negative determinant and side -1,
        // and its mirrored twin gets 1.
        const float side = glm::determinant(matrix) < 0 ? -1 : 1;
        mesh_.joints.push_back({part.name, parent, Apply(matrix, pivot), side, part.swingAxis, part.swingAngle});
        return static_cast<int>(mesh_.joints.size()) - 1;
    }

    void AddSolid(const Part& part, const Loops& loops, const Copy& copy) {
        std::vector<glm::vec3> points;
        // Points are moved before stitching, so winding and normals come out right for mirrored
        // copies too.
        for (const auto& point : loops.points) points.push_back(Apply(copy.matrix, point.position));
        const auto triangles = Stitch(points, loops.width);
        auto normals = SmoothNormals(points, triangles, loops.width);
        if (part.kind == PartKind::Plate) PuffNormals(points, loops.width, normals);

        // A point makes one vertex, or one for each stripe or facet that meets there.
        std::vector<int> made(points.size() * 2, -1);
        for (const Triangle& triangle : triangles) {
            // The lowest point gives the triangle's row. With `bandRows` 2, rows 0 and 1 are band
            // 0, rows 2 and 3 band 1, rows 4 and 5 band 0 again.
            const int band = part.bandRows > 0 ? std::ranges::min(triangle) / loops.width / part.bandRows % 2 : 0;
            const float shade = part.faceted ? FacetShade(FaceNormal(points, triangle)) : 1;
            for (const int i : triangle) {
                int& vertex = made[i * 2 + band];
                if (vertex < 0 || part.faceted) {
                    vertex = static_cast<int>(mesh_.vertices.size());
                    const float blend = part.bandRows > 0 ? static_cast<float>(band) : loops.points[i].blend;
                    const glm::vec4 color(glm::mix(part.firstColor, part.lastColor, blend) * shade, part.gloss);
                    mesh_.vertices.push_back(
                        {points[i], Direction(normals[i]), glm::vec2(0), ToBytes(color), Unlit(part), copy.joint, -1});
                    mesh_.bounds.Include(points[i]);
                }
                (part.outlined ? mesh_.outlined : mesh_.plain).push_back(vertex);
            }
        }
    }

    static float FacetShade(glm::vec3 normal) {
        // Runs from 0.73 to 1.07; ToBytes clamps whatever passes full brightness.
        return 0.9f + 0.17f * glm::dot(Direction(normal), Direction({0.7f, 0.7f, 0.1f}));
    }

    // Wraps the picture over the parent's surface, a hair above it.
    void AddDecal(const Part& part, const Copy& copy) {
        const Part& parent = parts_[part.parent];
        const float radius = (parent.size.x + parent.size.y) / 2;
        const float cover = part.size.x / radius;
        const bool close = density_ > 1;
        // A picture that covers more of its parent bends more and needs more cells. With size 0.4
        // on a radius of 0.5, cover is 0.8: 8 cells a side up close, otherwise 4.
        const int cells = cover > 0.7f && close ? 8 : (cover > 0.45f ? (close ? 6 : 4) : 3);
        // Both round eyes catch the light on the same side.
        const bool flipped = part.name == "eye" && glm::determinant(copy.matrix) > 0;
        const glm::mat3 seat = SeatTurn(part);
        const glm::mat3 roll = Turn(kZ, part.rotation.z);
        AddPicture(part, copy, cells, flipped, [&](glm::vec2 flat) {
            const glm::vec3 arc = roll * glm::vec3(flat, 0) / glm::vec3(parent.size.x, parent.size.y, 1);
            // Dividing by the parent's size made lengths into angles, so 0.25 on a size of 0.5 is
            // half a radian. The tiny addend avoids dividing zero by zero in the picture's middle.
            const float angle = glm::length(arc) + 1e-6f;
            const glm::vec3 direction = seat * (arc / angle * std::sin(angle) + glm::vec3(0, 0, std::cos(angle)));
            const glm::vec3 normal = Direction(direction / parent.size);
            return std::pair(SurfacePoint(parent, direction) + normal * (0.004f + 0.008f * radius), normal);
        });
    }

    void AddSheet(const Part& part, const Copy& copy) {
        AddPicture(part, copy, 1, false, [&](glm::vec2 flat) {
            // A sheet may reach beyond the solids, so its corners must widen the bounds
            // themselves.
            mesh_.bounds.Include(Apply(copy.matrix, {flat, 0}));
            return std::pair(glm::vec3(flat, 0), glm::vec3(0, 0, 1));
        });
    }

    // `lay` gives the position and normal of a point of the flat picture.
    void AddPicture(const Part& part, const Copy& copy, int cells, bool flipped, auto lay) {
        const auto picture = static_cast<int>(std::ranges::find(mesh_.pictures, part.picture, &Mesh::Picture::name) -
                                              mesh_.pictures.begin());
        if (picture == std::ssize(mesh_.pictures)) mesh_.pictures.push_back({part.picture});
        float& width = mesh_.pictures[picture].width;
        // Parts that share a picture share one entry, which keeps the largest width asked for.
        width = std::max({width, 2 * std::abs(part.size.x), density_ > 1 ? 1.0f : 0.0f});

        for (int row = 0; row <= cells; ++row) {
            for (int column = 0; column <= cells; ++column) {
                const glm::vec2 uv(Share(column, cells), Share(row, cells));
                const auto [position, normal] = lay(glm::vec2(uv.x * 2 - 1, 1 - uv.y * 2) * glm::vec2(part.size));
                const auto corner = static_cast<int>(mesh_.vertices.size());
                // The plain 3 by 3 matrix suits normals because copies are only moved, turned and
                // mirrored, never stretched.
                mesh_.vertices.push_back({Apply(copy.matrix, position), glm::mat3(copy.matrix) * normal,
                                          glm::vec2(flipped ? 1 - uv.x : uv.x, uv.y) * part.crop, glm::u8vec4(255),
                                          Unlit(part), copy.joint, picture});
                if (row == cells || column == cells) continue;
                // Rows are cells + 1 vertices long. With 3 cells, corner 5 gives the triangles 5,
                // 6, 10 and 5, 10, 9, whose later vertices are still to be added.
                for (const int step : {0, 1, cells + 2, 0, cells + 2, cells + 1}) mesh_.decals.push_back(corner + step);
            }
        }
    }

    const std::vector<Part>& parts_;
    float density_;
    std::vector<std::vector<Copy>> copies_;
    Mesh mesh_;
};

}  // namespace

Mesh BuildMesh(const std::vector<Part>& parts, float density) { return Mesher(parts, density).Build(); }

}  // namespace gridhold::render
