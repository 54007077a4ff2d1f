/*
 * Writes the table of states and transitions by which monsters are animated. Small helpers each
 * add one kind of state with its ways in and out, and MakeRules calls them in order of priority,
 * since the animator takes the first transition that fits. The result is constant, while each
 * Animator keeps its own state and parameters.
 */
#include "battle/units/monster_animation.h"

#include "engine/animation/animator.h"

namespace gridhold {
namespace {

constexpr const char* kIdle = "Idle";

// Entered from any state, even from itself, so a second trigger restarts the clip. It falls back
// to Idle when its time is up.
void AddAction(AnimatorController& rules, std::string_view trigger, float seconds) {
    const std::string name(trigger);
    rules.AddClip(name, seconds, kIdle).FromAny(name, {WhenTriggered(name)});
}

void AddStance(AnimatorController& rules, const std::string& state, std::string_view flagName, float seconds) {
    const std::string flag(flagName);
    rules.AddLoop(state, seconds).From(kIdle, state, {When(flag, 1)}).From(state, kIdle, {When(flag, 0)});
}

// Needs the trigger and the number together: SkillAttack at 2 and then SkillTrigger enters Skill2.
// A looping skill has no end of its own and leaves for Idle at -1.
void AddSkill(AnimatorController& rules, int number, SkillClip clip) {
    const std::string state = "Skill" + std::to_string(number);
    const std::string skill(Anim::kSkillAttack);
    (clip.loops ? rules.AddLoop(state, clip.seconds) : rules.AddClip(state, clip.seconds, kIdle))
        .FromAny(state, {WhenTriggered(std::string(Anim::kSkillTrigger)), When(skill, number)})
        .From(state, kIdle, {When(skill, -1)});
}

AnimatorController MakeRules(const SkillClips& skills) {
    AnimatorController rules;
    // Idle is added first because an animator starts over in state 0, and because From refuses a
    // state that is not there yet.
    rules.AddLoop(kIdle, 1.3f);
    const std::string die(Anim::kDie);
    rules.AddFinal(die, 0.9f).FromAny(die, {WhenTriggered(die)});

    AddAction(rules, Anim::kNormalAttack, 0.7f);
    AddAction(rules, Anim::kProjectile, 1.0f);
    AddAction(rules, Anim::kSummon, 1.4f);
    AddAction(rules, Anim::kTakeDamage, 1.0f);
    AddSkill(rules, 1, skills.first);
    AddSkill(rules, 2, skills.second);

    AddStance(rules, "Hide", Anim::kIsHide, 1.2f);
    AddStance(rules, "Walk", Anim::kIsWalk, 0.7f);
    AddStance(rules, "Casting", Anim::kIsCasting, 0.8f);
    AddStance(rules, "Detect", Anim::kIsDetect, 1.0f);
    // Lets a caster walk off while isCasting is still set, without a stop in Idle.
    rules.From("Casting", "Walk", {When(std::string(Anim::kIsWalk), 1)});
    return rules;
}

}  // namespace

std::shared_ptr<const AnimatorController> MonsterAnimations() {
    // Built once, on the first call; the overload below builds a new table at each call.
    static const auto rules = MonsterAnimations(SkillClips{});
    return rules;
}

std::shared_ptr<const AnimatorController> MonsterAnimations(const SkillClips& skills) {
    return std::make_shared<const AnimatorController>(MakeRules(skills));
}

}  // namespace gridhold
