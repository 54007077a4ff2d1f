#include "lobby/shell/move_camera.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/scenery.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"

namespace gridhold {
namespace {

// World units for a canvas unit of dragging: half a frame's time at sixty frames a second. It is fixed so that the
// same drag goes as far at any frame rate and in any size of window.
constexpr float kDragRate = 0.5f / 60;

}  // namespace

void MoveCamera::OnUpdate() {
    sky->skyRotation = static_cast<float>(std::fmod(Time::Now() * skyboxSpeed, 360.0));

    for (const TouchEvent& touch : Input::Touches()) {
        if (touch.phase == TouchEvent::Phase::Down) holding_ = !ui::ElementAt(ui::ScreenToCanvas(touch.position));
    }
    if (!holding_ || !Input::IsTouching()) return;

    const Vec2 moved =
        ui::ScreenToCanvas(Input::Position()) - ui::ScreenToCanvas(Input::Position() - Input::Movement());
    Vec3 position = Owner().Position();
    position.x = std::clamp(position.x - moved.x * kDragRate, minPosX, maxPosX);
    Owner().SetPosition(position);
}

}  // namespace gridhold
