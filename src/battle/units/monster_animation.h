// The animator that every monster shares. Each state is posed by the clip of its name in resources/Poses.
#pragma once

#include <memory>
#include <string_view>

namespace gridhold {

class AnimatorController;

namespace Anim {
// Triggers, each with a state of the same name.
inline constexpr std::string_view kNormalAttack = "NormalAttack";
inline constexpr std::string_view kProjectile = "Projectile";
inline constexpr std::string_view kSummon = "Summon";
inline constexpr std::string_view kTakeDamage = "TakeDamage";
inline constexpr std::string_view kDie = "Die";
// Enters Skill1 or Skill2, by the integer; -1 cuts a skill short.
inline constexpr std::string_view kSkillTrigger = "SkillTrigger";
inline constexpr std::string_view kSkillAttack = "SkillAttack";
// Flags that hold a loop: Walk, Casting, Hide, Detect.
inline constexpr std::string_view kIsWalk = "isWalk";
inline constexpr std::string_view kIsCasting = "isCasting";
inline constexpr std::string_view kIsHide = "isHide";
inline constexpr std::string_view kIsDetect = "isDetect";
}  // namespace Anim

struct SkillClip {
    float seconds = 1;
    bool loops = false;  // until it is cut short
};

struct SkillClips {
    SkillClip first{};
    SkillClip second{};
};

std::shared_ptr<const AnimatorController> MonsterAnimations();
// For a boss, whose skills last as long as its attacks.
std::shared_ptr<const AnimatorController> MonsterAnimations(const SkillClips& skills);

}  // namespace gridhold
