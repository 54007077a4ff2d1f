// The story that a new player sees once: six animated parts, each given its time, and then the first scene of play.
#pragma once

#include <array>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace gridhold {

// One part's animation, which waits for its cue.
class IntroPart : public Component {
public:
    Signal<> played;
};

class IntroManager : public Component {
public:
    static constexpr std::array aniTime{3.0f, 1.3f, 1.0f, 1.0f, 1.3f, 1.0f};

    // One for each entry of aniTime. All but the first start hidden.
    std::vector<IntroPart*> curAnimatorArray;

private:
    void OnStart() override { StartRoutine(IntroCoro()); }
    Routine IntroCoro();

    std::size_t step = 0;
};

}  // namespace gridhold
