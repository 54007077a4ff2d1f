/*
 * Measures a model's close mesh as the studio camera would see it, then sets the camera to fit
 * that box. The model is drawn with several samples per pixel, resolved into a plain target and
 * read back as a bitmap.
 */
#include "engine/render/draw/portrait.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace gridhold::render {
namespace {

using namespace space;

constexpr float kStudioPitch = 10;
constexpr float kStudioFov = 12;
constexpr float kPortraitYaw = 194;
constexpr int kPortraitSamples = 4;

// A small creature fills less of its frame than a large one, so that an evolution is seen to grow.
float Fill(float extent) { return std::clamp(0.62f + 0.22f * extent, 0.82f, 0.95f); }

}  // namespace

View StudioView(glm::vec3 focus, float height, float aspect) {
    // At this distance the plane through the focus spans exactly `height`: for 2, 1 / tan(6°) is
    // about 9.5. Anything nearer than half of that or further than twice is clipped.
    const float distance = height / 2 / std::tan(glm::radians(kStudioFov / 2));
    return {Move({0, 0, distance}) * Turn(kX, -kStudioPitch) * Move(-focus),
            glm::perspectiveLH_NO(glm::radians(kStudioFov), aspect, distance / 2, distance * 2)};
}

Bitmap PaintPortrait(Canvas3D& canvas, std::string_view name, glm::ivec2 size) {
    const Model& model = Models().Get(name);
    const Mesh& mesh = model.MeshAt(Detail::Close);
    if (mesh.vertices.empty()) return Bitmap::Blank(size.x, size.y);

    const glm::mat4 world = Turn(kY, kPortraitYaw);
    const glm::mat4 toView = Turn(kX, -kStudioPitch) * world;
    Box seen;
    for (const Mesh::Vertex& vertex : mesh.vertices) seen.Include(Apply(toView, vertex.position));
    const float aspect = Share(size.x, size.y);
    // Width counts as the height it would need: at aspect 2, a box 3 wide needs 1.5.
    const float extent = std::max(seen.Size().y, seen.Size().x / aspect);

    // The box was measured in pitched space, so its centre is turned back before StudioView
    // pitches it again.
    canvas.Begin(StudioView(Apply(Turn(kX, kStudioPitch), seen.Centre()), extent / Fill(extent), aspect));
    canvas.AddMesh(mesh, {&world, 1},
                   {.outlineWidth = model.outlineWidth, .outlineScale = kCloseOutlineShare * std::sqrt(extent)});
    const gl::RenderTarget sampled(size, kPortraitSamples);
    const gl::RenderTarget resolved(size);
    sampled.Bind();
    gl::Clear(glm::vec4(0));
    canvas.DrawModels();
    sampled.CopyTo(resolved);
    return {size.x, size.y, resolved.ReadPixels()};
}

}  // namespace gridhold::render
