#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/scene/world.h"

namespace gridhold {

std::optional<int> Scenes::IndexOf(std::string_view name) const {
    const auto scene = std::ranges::find(buildList_, name, &SceneDefinition::name);
    if (scene != buildList_.end()) return static_cast<int>(scene - buildList_.begin());
    Log::Error("The build list has no scene named {}", name);
    return std::nullopt;
}

void Scenes::Load(std::string_view name) {
    if (const std::optional<int> index = Get().IndexOf(name)) Get().loading_ = Loading{.scene = *index};
}

void Scenes::LoadInBackground(std::string_view name) {
    const std::optional<int> index = Get().IndexOf(name);
    if (!index) return;
    const auto& prepare = Get().buildList_[*index].prepare;
    Get().loading_ = Loading{.scene = *index, .held = true, .jobs = prepare ? prepare() : std::vector<Action>{}};
}

float Scenes::Progress() {
    const std::optional<Loading>& loading = Get().loading_;
    if (!loading) return 0;
    if (loading->jobsDone == loading->jobs.size()) return kReady;
    return kReady * static_cast<float>(loading->jobsDone) / static_cast<float>(loading->jobs.size());
}

void Scenes::AllowActivation() {
    if (Get().loading_) Get().loading_->held = false;
}

std::string_view Scenes::ActiveName() {
    if (ActiveIndex() < 0) return "";
    return Get().buildList_[ActiveIndex()].name;
}

void Scenes::Advance() {
    if (!loading_) return;
    if (loading_->jobsDone < loading_->jobs.size()) return loading_->jobs[loading_->jobsDone++]();
    if (loading_->held) return;

    active_ = loading_->scene;
    loading_.reset();
    const SceneDefinition& scene = buildList_[active_];
    Log::Info("Scene {}", scene.name);
    World::Get().ReplaceScene(scene.name, scene.build);
    loaded.Emit(scene.name);
    World::Get().RunStarts();
    // What the last scene and the loading held.
    ReturnFreeMemory();
}

}  // namespace gridhold
