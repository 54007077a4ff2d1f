/*
 * Steps each animator through the states of a controller it only reads. The Add and From methods
 * fill the controller's lists, where a state is known by its index and the order of transitions is
 * their priority. Setting a parameter marks the animator as unsettled, and its next Advance then
 * looks for a transition that fits. Animators::Advance drives the live ones once per call.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace gridhold {

using Test = AnimatorCondition::Test;

AnimatorController& AnimatorController::AddLoop(std::string name, float seconds) {
    states_.push_back({.name = std::move(name), .seconds = seconds, .loops = true});
    return *this;
}

AnimatorController& AnimatorController::AddClip(std::string name, float seconds, std::string next) {
    // The name of the next state is looked up only when the clip ends, so that state may be added
    // later.
    states_.push_back({.name = std::move(name), .seconds = seconds, .next = std::move(next)});
    return *this;
}

AnimatorController& AnimatorController::AddFinal(std::string name, float seconds) {
    states_.push_back({.name = std::move(name), .seconds = seconds, .isFinal = true});
    return *this;
}

AnimatorController& AnimatorController::From(std::string_view from, std::string_view to, Conditions conditions) {
    if (const std::optional<int> index = IndexOf(from)) return Connect(index, to, std::move(conditions));
    Log::Error("An animator has no state {} to leave", from);
    return *this;
}

AnimatorController& AnimatorController::FromAny(std::string_view to, Conditions conditions) {
    return Connect(std::nullopt, to, std::move(conditions));
}

AnimatorController& AnimatorController::Connect(std::optional<int> from, std::string_view to, Conditions conditions) {
    if (const std::optional<int> index = IndexOf(to)) {
        // Transitions into a final state go to the front, so that death wins over an attack
        // triggered in the same frame, whatever the order they were added in.
        const auto place = states_[*index].isFinal ? transitions_.begin() : transitions_.end();
        transitions_.insert(place, {from, *index, std::move(conditions)});
    } else {
        Log::Error("An animator has no state {} to enter", to);
    }
    return *this;
}

std::optional<float> AnimatorController::ClipLength(std::string_view name) const {
    const std::optional<int> index = IndexOf(name);
    return index ? std::optional(states_[*index].seconds) : std::nullopt;
}

std::optional<int> AnimatorController::IndexOf(std::string_view name) const {
    // With two states of one name, the first is found.
    const auto state = std::ranges::find(states_, name, &State::name);
    return state == states_.end() ? std::nullopt : std::optional(static_cast<int>(state - states_.begin()));
}

void Animator::SetInteger(std::string_view name, int value) {
    parameters_[std::string(name)] = value;
    // Transitions depend only on the state and the parameters, so they are tested again only after
    // one of these has changed.
    unsettled_ = true;
}

int Animator::GetInteger(std::string_view name) const {
    const auto parameter = parameters_.find(name);
    // A parameter never set reads as 0, the same as a flag switched off.
    return parameter == parameters_.end() ? 0 : parameter->second;
}

// Pending triggers are cleared along with the flags. The first state is restored without Enter, so
// stateEntered is not emitted.
void Animator::Rebind() {
    for (auto& [name, value] : parameters_) value = 0;
    state_ = 0;
    time_ = 0;
    unsettled_ = true;
}

void Animator::Play(std::string_view state) {
    if (const std::optional<int> index = controller_->IndexOf(state)) return Enter(*index);
    Log::Error("An animator has no state {} to play", state);
}

void Animator::OnEnable() {
    // An animator hidden and shown again between two advances is still on the list; a second entry
    // would make it run at double speed.
    if (!std::exchange(listed_, true)) Animators::Get().live_.emplace_back(this);
}

void Animator::Advance(float seconds) {
    time_ += seconds * speed;
    // Time still runs in a final state, so its normalized time can reach 1, but only Play or
    // Rebind leads out of it.
    if (Current().isFinal) return;
    // The mark is taken off before the search because Enter sets it again. So at most one
    // transition is taken per call, and leaving Walk for Casting passes through Idle for a frame.
    if (std::exchange(unsettled_, false) && TryTransitions()) return;
    // Time beyond the end is dropped: a clip of 0.7 seconds that reaches 0.71 starts the next
    // state at 0.
    if (!Current().next.empty() && time_ >= Current().seconds) Play(Current().next);
}

bool Animator::TryTransitions() {
    for (const AnimatorController::Transition& transition : controller_->transitions_) {
        if (!Allows(transition)) continue;
        for (const AnimatorCondition& condition : transition.conditions) {
            // Only the triggers of the transition taken are used up; others wait for a state that
            // accepts them. This precedes Enter, so a trigger set by a listener is not wiped.
            if (condition.test == Test::Triggered) ResetTrigger(condition.parameter);
        }
        Enter(transition.to);
        return true;
    }
    return false;
}

bool Animator::Allows(const AnimatorController::Transition& transition) const {
    // A transition without a starting state takes the current one, and so fits anywhere.
    if (transition.from.value_or(state_) != state_) return false;
    bool triggered = false;
    for (const AnimatorCondition& condition : transition.conditions) {
        const bool equal = GetInteger(condition.parameter) == condition.value;
        // Equal passes on a match, a trigger on a mismatch with the condition's value.
        if (equal != (condition.test == Test::Equal)) return false;
        triggered |= condition.test == Test::Triggered;
    }
    // A flag that stays set must not restart its own state at every frame.
    return triggered || transition.to != state_;
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    unsettled_ = true;
    // Emitted last, so a listener sees the new state and may change it again.
    stateEntered.Emit(StateName());
}

void Animators::Advance() {
    // Takes hidden animators off the list and clears listed_ in the same step, so that OnEnable
    // can enter them again.
    std::erase_if(live_, [](const Handle<Animator>& each) { return !each || !(each->listed_ = each->IsLive()); });
    // By index: a listener may show more animators.
    for (std::size_t i = 0, count = live_.size(); i < count; ++i) {
        // Tested again, since a listener called earlier in this loop may have hidden this one.
        // Those added meanwhile lie beyond count and start with the next call.
        if (live_[i]->IsLive()) live_[i]->Advance(Time::Delta());
    }
}

}  // namespace gridhold
