// What the dragon and the snake share: a breath of fire, whatever their own attribute, that leaves its targets burning.
#pragma once

#include "battle/bosses/attacks/damage_over_time.h"
#include "battle/bosses/projectile_boss.h"
#include "engine/tween/ease.h"

namespace gridhold {

class BreathingBoss : public ProjectileBoss {
public:
    BreathingBoss();

    DamageOverTimeData burnDoTData{.totalTime = 3, .intervalTime = 0.5f, .damageRate = 0.03f};
    float breathSize = 1;  // of the template, which an Epic boss breathes smaller

protected:
    // Shows where a breath that leaves `point` in `delay` seconds will strike, turned `yaw` from the boss's facing.
    void WarnOfBreath(const Object& point, float delay, float yaw = 0);
    // Marks the cells that such a breath reaches while it gathers, turning from `from` to `to` in `turnTime`.
    void WarnOfTurningBreath(const Object& point, float delay, Quat from, Quat to, float turnTime, Ease ease);
    // Gives the breath's object, which removes itself.
    Object& Breathe(const Object& point, float damageRate);

private:
    float BreathScale() const;
};

}  // namespace gridhold
