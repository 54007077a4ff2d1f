// The build list and the changes between its scenes. A change waits for the end of the frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace gridhold {

struct SceneDefinition {
    std::string name;
    Template build;
    // Optional: slow work that makes the first frames smooth, cut into short jobs. A background load runs one a frame.
    std::function<std::vector<Action>()> prepare;
};

class Scenes : public Service<Scenes> {
public:
    // How far a background load gets while its activation is held.
    static constexpr float kReady = 0.9f;

    static void Add(SceneDefinition scene) { Get().buildList_.push_back(std::move(scene)); }

    static void Load(std::string_view name);
    // The scene takes over once it is ready and AllowActivation has been called.
    static void LoadInBackground(std::string_view name);
    static float Progress();
    static void AllowActivation();

    // Empty and -1 before the first scene.
    static std::string_view ActiveName();
    static int ActiveIndex() { return Get().active_; }

    // Between the new scene's enabled and started events.
    Signal<std::string_view> loaded;

    // For the frame loop.
    void Advance();

private:
    struct Loading {
        int scene = 0;
        bool held = false;
        std::vector<Action> jobs;
        std::size_t jobsDone = 0;
    };

    std::optional<int> IndexOf(std::string_view name) const;

    std::vector<SceneDefinition> buildList_;
    std::optional<Loading> loading_;
    int active_ = -1;
};

}  // namespace gridhold
