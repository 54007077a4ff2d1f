// The engine's services and the order of a frame. A host owns one, feeds it clocks and input, and draws afterwards if
// it wants to; nothing below knows which host that is.
#pragma once

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/tween/playback.h"
#include "engine/ui/system.h"

namespace gridhold {

class Engine : public Service<Engine> {
public:
    Engine(Device device, std::uint64_t seed, ClockReading start);
    ~Engine();

    // Early in every frame: outside services deliver their answers.
    Signal<> polling;
    // Last in every frame, and once more after shutting down: what was written goes out together.
    Signal<> saving;

    void RunFrame(ClockReading clocks, InputFrame input);
    // Leaves the scene and ends the kept objects, so that their last saves go out. Call it while the outside services
    // still exist; the destructor does it otherwise.
    void ShutDown();

private:
    Application application_;
    Time time_;
    Input input_;
    Prefs prefs_;
    Scheduler scheduler_;
    Tweens tweens_;
    Animators animators_;
    Physics physics_;
    Scenes scenes_;
    ui::EventSystem pointer_;
    // Last, so that objects go before the services that they use.
    World world_;
    bool shutDown_ = false;
};

}  // namespace gridhold
