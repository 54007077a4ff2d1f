// The base of every component that is seen in the world. A visual is data that the renderer reads while it is live:
// setting its fields costs nothing, and no rule of the game may depend on its having been drawn.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace gridhold {

namespace render {

class Canvas3D;

struct Setting {
    Mat4 world{1};         // Where the visual's object is drawn.
    bool closeUp = false;  // In a window of the interface, not in the field.
    float unitPixels = 0;  // In a window: how many pixels high a world unit is drawn.
};

}  // namespace render

class Visual : public Component {
public:
    // For the renderer.
    virtual void Paint(render::Canvas3D& canvas, const render::Setting& setting) const = 0;
};

}  // namespace gridhold
