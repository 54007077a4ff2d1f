/*
 * Renders the objects below the window into a picture with as many pixels as the box covers on the
 * screen, then draws that picture in the box as a sprite. A height above 0 is taken with the given
 * focus; otherwise FramingOf works both out from a model's bounds.
 */
#include "engine/render/model_window.h"

#include "engine/render/draw/portrait.h"
#include "engine/render/draw/world_painter.h"
#include "engine/render/model_view.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_batch.h"
#include "engine/scene/object.h"

namespace gridhold {
namespace {

constexpr float kRoomToMove = 1.3f;
constexpr float kLeastHeight = 1.6f;  // A small creature is not blown up to a large one's size.
constexpr int kMostPixels = 4096;

struct Framing {
    Vec3 focus;
    float height;
};

Framing FramingOf(const ModelView* model, float aspect) {
    const render::space::Box bounds = model != nullptr ? model->Bounds() : render::space::Box();
    if (bounds.Empty()) return {Vec3(0), kLeastHeight};

    // The farther side, measured from the origin, counts for both, so a turn about the upright
    // axis keeps the framing. Bounds of x from -1 to 0.5 and z up to 0.8 reach 1, and at aspect 1
    // ask for a height of 2.2.
    const Vec3 reach = glm::max(glm::abs(bounds.low), glm::abs(bounds.high));
    const float low = std::min(bounds.low.y, 0.0f);
    const float height =
        std::max({(bounds.high.y - low) * kRoomToMove, 2.2f * std::max(reach.x, reach.z) / aspect, kLeastHeight});
    return {{0, (low + bounds.high.y) / 2, 0}, height};
}

}  // namespace

void ModelWindow::Draw(SpriteBatch& batch, const Box2& box, const Placement& placement, Color tint) {
    // Leaves before the division by the box's height.
    if (box.Empty()) return;
    const float aspect = box.Size().x / box.Size().y;
    const Framing framing = height > 0 ? Framing{focus, height} : FramingOf(Owner().GetInChildren<ModelView>(), aspect);
    const glm::ivec2 pixels = glm::clamp(glm::ivec2(glm::round(box.Size() * batch.PixelsPerUnit())), 1, kMostPixels);
    const Sprite picture = Renderer::Get().Painter().DrawWindow(
        Owner(), render::StudioView(framing.focus, framing.height, aspect), pixels, pixels.y / framing.height);
    batch.DrawSprite(picture, box, placement, GetColor() * tint);
}

}  // namespace gridhold
