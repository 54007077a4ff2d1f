/*
 * Turns an object's world matrix into two half edges and a centre for one sprite quad, or draws
 * nothing without a picture.
 */
#include "engine/render/world_sprite.h"

#include "engine/render/draw/canvas3d.h"

namespace gridhold {

void WorldSprite::Paint(render::Canvas3D& canvas, const render::Setting& setting) const {
    using Level = render::Canvas3D::Level;
    if (picture.empty()) return;

    Vec3 right = setting.world[0];
    Vec3 up = setting.world[2];
    if (lie == Lie::Billboard) {
        // Only the lengths of the object's axes are kept, so a billboard follows its scale but
        // ignores its rotation.
        right = canvas.CurrentView().Right() * glm::length(right);
        up = canvas.CurrentView().Up() * glm::length(Vec3(setting.world[1]));
    }
    canvas.AddSprite(lie == Lie::Ground ? Level::Ground : Level::Air, picture, setting.world[3], right * size.x / 2.0f,
                     up * size.y / 2.0f, render::QuadBatch::Ink(render::ToVector(color), additive ? 1 : 0));
}

}  // namespace gridhold
