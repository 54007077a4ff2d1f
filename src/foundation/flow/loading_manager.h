// Every change of scene passes through the loading screen, whose bar eases toward the load's progress. The next scene
// takes over only when the bar is full. It runs on game time, so whoever leaves a paused scene restores the time scale.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/flow/scene_names.h"

namespace gridhold {

namespace ui {
class Slider;
}

class LoadingManager : public Component {
public:
    static void LoadScene(std::string sceneName);

    static inline std::string nextScene;
    ui::Slider* progressBar = nullptr;

private:
    void OnStart() override;
    Routine LoadSceneCoro();
};

}  // namespace gridhold
