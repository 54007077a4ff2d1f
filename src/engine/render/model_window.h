// An element of the interface that shows the models, sprites and effects on the objects below it, as a stage does:
// in world units from its own origin, seen from the front and a little above. Turn a child to turn the model; at yaw
// 180 it looks out of the window.
//
//     ui::Node().Size(600).With<ModelWindow>().Do([&](Object& window) { info.holder = &window.AddChild("Holder"); })
//
// For a still picture of a model there is no need of this: any image can show "portrait:slime1".
#pragma once

#include "engine/ui/graphic.h"

namespace gridhold {

class ModelWindow : public ui::Graphic {
public:
    explicit ModelWindow(float worldHeight = 0, Vec3 middle = Vec3(0)) : height(worldHeight), focus(middle) {}

    // How many world units the window is high, and the point in its middle. A height of 0 frames the first model
    // below, as it would stand at the origin at scale 1, however it is turned.
    float height;
    Vec3 focus;

    void Draw(SpriteBatch& batch, const Box2& box, const Placement& placement, Color tint) override;
};

}  // namespace gridhold
