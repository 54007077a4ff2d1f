// Turns the sky, and lets a finger that is not on the interface drag the camera, its own object, sideways.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace gridhold {

class Scenery;

class MoveCamera : public Component {
public:
    Scenery* sky = nullptr;
    float skyboxSpeed = 0;  // degrees a second
    float minPosX = 0;
    float maxPosX = 0;

private:
    void OnUpdate() override;
    void OnDisable() override { holding_ = false; }

    bool holding_ = false;
    Vec2 prePos{};  // on the canvas, which is the phone's screen whatever the window's size
};

}  // namespace gridhold
