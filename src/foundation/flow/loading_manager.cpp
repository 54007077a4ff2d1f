#include "foundation/flow/loading_manager.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"

namespace gridhold {
namespace {

// How fast the share of the gap that the bar closes in one frame grows, per second.
constexpr float kEagerness = 0.5f;

}  // namespace

void LoadingManager::LoadScene(std::string sceneName) {
    nextScene = std::move(sceneName);
    Scenes::Load(SceneName::kLoading);
}

void LoadingManager::OnStart() { StartRoutine(LoadSceneCoro()); }

Routine LoadingManager::LoadSceneCoro() {
    co_await NextFrame();
    Scenes::LoadInBackground(nextScene);

    float timer = 0;
    while (progressBar->Value() < 1) {
        co_await NextFrame();
        timer += Time::Delta() * kEagerness;
        const float progress = Scenes::Progress();
        const bool ready = progress >= Scenes::kReady;
        progressBar->SetValue(std::lerp(progressBar->Value(), ready ? 1 : progress, std::min(timer, 1.0f)));
        if (!ready && progressBar->Value() >= progress) timer = 0;
    }
    Scenes::AllowActivation();
}

}  // namespace gridhold
