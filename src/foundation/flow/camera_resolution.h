// Fits the camera on its object to a 9:16 view between black bars. A taller screen is used whole.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace gridhold {

class CameraResolution : public Component {
public:
    // What it gives a camera on the screen as it is now.
    static Box2 Viewport();

    // Whether the screen is wider than 9:16. It follows the window, as the interface does.
    bool isOn = false;

private:
    void OnCreate() override { Fit(); }
    void OnUpdate() override { Fit(); }
    void Fit();

    float ScreenSizeX = 0;
    float ScreenSizeY = 0;
};

}  // namespace gridhold
