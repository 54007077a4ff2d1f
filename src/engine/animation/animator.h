// A state machine whose states are clips of known length. It advances with or without a renderer, which only reads the
// state's name and its normalised time. Hiding the object rebinds it.
//
//     AnimatorController rules;
//     rules.AddLoop("Idle", 1).AddClip("Attack", 0.6f, "Idle").AddFinal("Die", 0.8f);
//     rules.FromAny("Attack", {WhenTriggered("Attack")}).FromAny("Die", {WhenTriggered("Die")});
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace gridhold {

struct AnimatorCondition {
    enum class Test { Triggered, Equal, Different };

    std::string parameter;
    Test test;
    int value = 0;
};

inline AnimatorCondition WhenTriggered(std::string trigger) {
    return {std::move(trigger), AnimatorCondition::Test::Triggered};
}
// For flags and integers alike.
inline AnimatorCondition When(std::string parameter, int value) {
    return {std::move(parameter), AnimatorCondition::Test::Equal, value};
}
inline AnimatorCondition WhenNot(std::string parameter, int value) {
    return {std::move(parameter), AnimatorCondition::Test::Different, value};
}

// The rules that animators share. The first state is where they begin.
class AnimatorController {
public:
    using Conditions = std::vector<AnimatorCondition>;

    AnimatorController& AddLoop(std::string name, float seconds);
    // Plays once, and then goes to `next`, or holds its last pose if there is none.
    AnimatorController& AddClip(std::string name, float seconds, std::string next = "");
    // Plays once and is never left; a way into it is tried before all others.
    AnimatorController& AddFinal(std::string name, float seconds);

    // Transitions are tried in the order added, at most one a frame, between states that have been added.
    AnimatorController& From(std::string_view from, std::string_view to, Conditions conditions);
    AnimatorController& FromAny(std::string_view to, Conditions conditions);

    std::optional<float> ClipLength(std::string_view name) const;

private:
    friend class Animator;

    struct State {
        std::string name;
        float seconds;
        bool loops = false;
        bool isFinal = false;
        std::string next;
    };

    struct Transition {
        std::optional<int> from;
        int to;
        Conditions conditions;
    };

    std::optional<int> IndexOf(std::string_view name) const;
    AnimatorController& Connect(std::optional<int> from, std::string_view to, Conditions conditions);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
};

class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {}

    float speed = 1;
    Signal<std::string_view> stateEntered;

    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    int GetInteger(std::string_view name) const;

    void SetController(std::shared_ptr<const AnimatorController> controller) {
        controller_ = std::move(controller);
        Rebind();
    }
    // Back to the first state, with every parameter cleared.
    void Rebind();
    // Enters a state at once, whatever the transitions say.
    void Play(std::string_view state);

    const std::string& StateName() const { return Current().name; }
    bool IsLooping() const { return Current().loops; }
    // How many times the clip has played, with the fraction; it goes on counting past 1.
    float NormalizedTime() const { return time_ / Current().seconds; }
    std::optional<float> ClipLength(std::string_view name) const { return controller_->ClipLength(name); }

private:
    friend class Animators;

    const AnimatorController::State& Current() const { return controller_->states_[state_]; }
    void OnEnable() override;
    void OnDisable() override { Rebind(); }
    void Advance(float seconds);
    bool TryTransitions();
    bool Allows(const AnimatorController::Transition& transition) const;
    void Enter(int state);

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, int, std::less<>> parameters_;
    int state_ = 0;
    float time_ = 0;
    bool unsettled_ = true;  // a transition may have become possible
    bool listed_ = false;
};

// For the frame loop.
class Animators : public Service<Animators> {
public:
    void Advance();

private:
    friend class Animator;

    std::vector<Handle<Animator>> live_;
};

}  // namespace gridhold
