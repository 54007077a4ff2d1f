/*
 * Poses meshes into world space as they are added, and gathers their triangles in three index
 * lists over one shared vertex list. Draw and DrawTranslucent then pass through UploadFor, which
 * drops the triangles that face the wrong way in this view and lays the rest out as fill, outline
 * and decals in one index buffer. The two counts it leaves behind tell the draws where each range
 * starts, so it has to run before them. DrawShadows uploads its own indices instead.
 */
#include "engine/render/draw/mesh_batch.h"

namespace gridhold::render {
namespace {

// In the mesh's own units, before `world` scales it.
constexpr float kReachBeyondBounds = 0.25f;
constexpr float kDecalLift = 0.02f;
// A thick outline sinks behind the body, or every small part would scribble over the face.
constexpr float kThickOutline = 0.04f;
constexpr float kThickOutlineSink = 0.8f;

// Large models get little more ink than small ones, and a model that shrinks away takes its outline along.
float OutlineScale(float scale) { return std::min(std::cbrt(scale), scale * 2); }

void Append(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& indices, std::uint32_t offset) {
    const std::size_t first = to.size();
    to.insert(to.end(), indices.begin(), indices.end());
    // With 100 vertices already gathered, a mesh's index 2 becomes 102.
    for (std::size_t i = first; i < to.size(); ++i) to[i] += offset;
}

// Not a number behind the eye.
glm::vec2 Project(const glm::mat4& viewProjection, glm::vec3 point) {
    const glm::vec4 clip = viewProjection * glm::vec4(point, 1);
    return glm::vec2(clip) * (clip.w > 0 ? 1 / clip.w : NAN);
}

// Appends the triangles that the driver would not cull. A software driver shades every vertex before it culls, on
// one thread, so this nearly halves its work. A triangle that reaches behind the eye is left to it.
void AppendUnculled(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& indices,
                    const std::vector<glm::vec2>& onScreen, gl::Cull cull) {
    const float culledTurn = cull == gl::Cull::Back ? 1 : -1;
    std::size_t end = to.size();
    // Room for the case that every triangle stays. Each one is copied to `end`, which moves on
    // only if it is kept, so the next overwrites a culled one. The last resize trims what is left.
    to.resize(end + indices.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const glm::vec2 one = onScreen[indices[i + 1]] - onScreen[indices[i]];
        const glm::vec2 other = onScreen[indices[i + 2]] - onScreen[indices[i]];
        // The cross product is positive for a counterclockwise turn on screen, which counts as the
        // back. Triangles without area go too. A corner that is not a number makes the comparison
        // false, and the triangle stays.
        const bool culled = (one.x * other.y - one.y * other.x) * culledTurn >= 0;
        std::copy_n(&indices[i], 3, &to[end]);
        end += culled ? 0 : 3;
    }
    to.resize(end);
}

void Use(const gl::Program& program, const View& view) {
    program.Use();
    program.Set("view", view.view);
    program.Set("projection", view.projection);
}

int Count(const std::vector<std::uint32_t>& indices) { return static_cast<int>(indices.size()); }

}  // namespace

bool IsInView(const Mesh& mesh, const glm::mat4& world, const glm::mat4& viewProjection, bool itsShadow) {
    const glm::vec3 low = mesh.bounds.low - kReachBeyondBounds;
    const glm::vec3 high = mesh.bounds.high + kReachBeyondBounds;
    // Left, bottom, right and top: it is out of sight if all its corners are beyond one of them.
    glm::bvec4 allBeyond(true);
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` pick low or high for each axis: 5 takes high x, low y and high z.
        glm::vec3 corner = space::Apply(world, glm::mix(low, high, glm::bvec3(i & 1, i & 2, i & 4)));
        // Lands the corner on y = 0: (1, 2, 3) moves to (2, 0, 1.9).
        if (itsShadow) corner += kShadowFall * corner.y;
        const glm::vec4 clip = viewProjection * glm::vec4(corner, 1);
        // Compares before dividing by w, so corners behind the eye need no special case. A box
        // whose corners are beyond different sides still counts as in view.
        allBeyond = allBeyond && glm::greaterThan(glm::vec4(-clip.x, -clip.y, clip.x, clip.y), glm::vec4(clip.w));
    }
    return !glm::any(allBeyond);
}

MeshBatch::MeshBatch(const MeshPrograms& programs, WorldAtlas& atlas)
    : programs_(programs),
      atlas_(atlas),
      geometry_(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                 {4, offsetof(Vertex, normal)},
                                 {2, offsetof(Vertex, uv)},
                                 {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE},
                                 {4, offsetof(Vertex, traits), GL_UNSIGNED_BYTE}}) {}

void MeshBatch::Clear() {
    vertices_.clear();
    // Clearing keeps the vectors' memory for the next models.
    for (auto* indices : {&outlined_, &plain_, &decals_}) indices->clear();
}

void MeshBatch::Add(const Mesh& mesh, std::span<const glm::mat4> joints, const MeshLook& look) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    Append(outlined_, mesh.outlined, first);
    Append(plain_, mesh.plain, first);
    Append(decals_, mesh.decals, first);
    places_.clear();
    for (const auto& [name, width] : mesh.pictures) places_.push_back(atlas_.Find(name, width));

    // Taken from the first joint's x axis alone, so one even scale is expected for the whole
    // model.
    const float scale = glm::length(glm::vec3(joints[0][0]));
    // At scale 8 the outline doubles, by the cube root. At 0.1 it takes twice the scale, 0.2, as
    // the cube root would still be 0.46.
    const float outline = look.outlineWidth * look.outlineScale * OutlineScale(scale);
    const float lift = kDecalLift * scale;
    const glm::u8vec4 traits =
        ToBytes({0, look.flash, look.tint.a, look.outlineWidth > kThickOutline ? kThickOutlineSink : 0});
    // An alpha of 1 leaves the vertex's gloss alone; the tint's own alpha travels in `traits` as
    // opacity.
    const glm::vec4 tint(glm::vec3(look.tint), 1);
    const bool tinted = tint != glm::vec4(1);

    vertices_.resize(first + mesh.vertices.size());
    // Taken after the resize, which may move the vertices.
    Vertex* posed = vertices_.data() + first;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const glm::mat4& joint = joints[joints.size() > 1 ? vertex.joint : 0];
        const glm::vec3& p = vertex.position;
        const glm::vec3& n = vertex.normal;
        posed->position = joint[0] * p.x + joint[1] * p.y + joint[2] * p.z + joint[3];
        // Left at the joint's scale, as its readers normalize it. This also writes w, so the width
        // or lift has to be set afterwards.
        posed->normal = joint[0] * n.x + joint[1] * n.y + joint[2] * n.z;
        posed->normal.w = vertex.picture < 0 ? outline : lift;
        if (vertex.picture >= 0) {
            const glm::vec4& place = places_[vertex.picture];
            posed->uv = glm::mix(glm::vec2(place.x, place.y), glm::vec2(place.z, place.w), vertex.uv);
        }
        posed->color = tinted ? ToBytes(glm::vec4(vertex.color) / 255.0f * tint) : vertex.color;
        posed->traits = {vertex.unlit, traits.y, traits.z, traits.w};
        ++posed;
    }
}

void MeshBatch::UploadFor(const View& view) {
    const glm::mat4 viewProjection = view.ViewProjection();
    indices_.clear();
    onScreen_.resize(vertices_.size());

    std::ranges::transform(vertices_, onScreen_.begin(),
                           [&](const Vertex& vertex) { return Project(viewProjection, vertex.position); });
    AppendUnculled(indices_, outlined_, onScreen_, gl::Cull::Back);
    AppendUnculled(indices_, plain_, onScreen_, gl::Cull::Back);
    fillCount_ = Count(indices_);

    // The outline is a hull pushed out along the normals, so its triangles can turn differently
    // from the body's and are tested anew. The shader's sink is left out: it moves a point along
    // the ray from the eye, which does not change its place on screen.
    std::ranges::transform(vertices_, onScreen_.begin(), [&](const Vertex& vertex) {
        return Project(viewProjection, vertex.position + glm::normalize(glm::vec3(vertex.normal)) * vertex.normal.w);
    });
    // Culling the front leaves the hull's far side, which shows only around the body.
    AppendUnculled(indices_, outlined_, onScreen_, gl::Cull::Front);
    outlineCount_ = Count(indices_) - fillCount_;

    // Add has already shifted these indices, so the offset is 0.
    Append(indices_, decals_, 0);
    geometry_.SetVertices(vertices_, GL_STREAM_DRAW);
    geometry_.SetIndices(indices_, GL_STREAM_DRAW);
}

void MeshBatch::DrawSolids(const View& view, bool blend, gl::Depth depth) {
    gl::SetState(blend, depth, gl::Cull::Back);
    Use(programs_.fill, view);
    geometry_.DrawIndexed(0, fillCount_);
    // The outline is laid out while the fill is drawn.
    gl::Submit();
    gl::SetState(blend, depth, gl::Cull::Front);
    Use(programs_.outline, view);
    geometry_.DrawIndexed(fillCount_, outlineCount_);
}

void MeshBatch::DrawDecals(const View& view) {
    // Decals are tested against the bodies' depth but write none, so the solids have to be drawn
    // first.
    gl::SetState(true, gl::Depth::Test);
    Use(programs_.decal, view);
    atlas_.Bind();
    geometry_.DrawIndexed(fillCount_ + outlineCount_, Count(decals_));
}

void MeshBatch::Draw(const View& view) {
    if (vertices_.empty()) return;
    UploadFor(view);
    DrawSolids(view, false, gl::Depth::TestAndWrite);
    DrawDecals(view);
}

void MeshBatch::DrawTranslucent(const View& view) {
    if (vertices_.empty()) return;
    UploadFor(view);
    // The first pass lays down only depth. The second repeats the same triangles and programs, so
    // that surfaces hidden behind the nearest one fail the test instead of blending in.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawSolids(view, false, gl::Depth::TestAndWrite);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    DrawSolids(view, true, gl::Depth::Test);
    DrawDecals(view);
}

void MeshBatch::DrawShadows(const View& view) {
    if (vertices_.empty()) return;
    geometry_.SetVertices(vertices_, GL_STREAM_DRAW);
    // The full list, not the culled one: flattening can change which way a triangle turns.
    geometry_.SetIndices(outlined_, GL_STREAM_DRAW);
    gl::SetState(false);
    Use(programs_.shadow, view);
    geometry_.DrawIndexed(0, Count(outlined_));
}

}  // namespace gridhold::render
