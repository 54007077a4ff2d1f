#include "lobby/shell/move_camera.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/scenery.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"

namespace gridhold {
namespace {

// World units a second, for each canvas unit that the finger has moved since the last frame.
constexpr float kDragRate = 0.5f;

}  // namespace

void MoveCamera::OnUpdate() {
    sky->skyRotation = static_cast<float>(std::fmod(Time::Now() * skyboxSpeed, 360.0));

    for (const TouchEvent& touch : Input::Touches()) {
        if (touch.phase != TouchEvent::Phase::Down) continue;
        prePos = ui::ScreenToCanvas(touch.position);
        holding_ = !ui::ElementAt(prePos);
    }
    if (!holding_ || !Input::IsTouching()) return;

    const Vec2 nowPos = ui::ScreenToCanvas(Input::Position());
    Vec3 position = Owner().Position();
    position.x = std::clamp(position.x + (prePos.x - nowPos.x) * Time::Delta() * kDragRate, minPosX, maxPosX);
    Owner().SetPosition(position);
    prePos = nowPos;
}

}  // namespace gridhold
