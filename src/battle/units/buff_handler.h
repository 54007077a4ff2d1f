// The effects that cling to a unit or a block for a time, such as a burn, and the arithmetic of buffs.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gridhold {

class EffectPool;

class BuffHandler : public Component {
public:
    std::vector<Handle<EffectPool>> buffEffectPool;

    // Takes an effect that is playing and has been made a child of the unit, and puts it at the origin there.
    void AddBuffEffect(EffectPool& effect);
    // Does nothing for an effect that is not this unit's any more.
    void RemoveBuffEffect(EffectPool& effect);
    void ResetBuffEffect();
};

namespace BuffDefine {

inline void SetPlusBuffStatus(float& stat, float value, bool isBuff) { stat += isBuff ? value : -value; }
inline void SetRateBuffStatus(float& stat, float rate, bool isBuff) { SetPlusBuffStatus(stat, stat * rate, isBuff); }
inline float SetHpRateBuff(float curHp, float rate) { return curHp * (rate + 1); }

}  // namespace BuffDefine
}  // namespace gridhold
