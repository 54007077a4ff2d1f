// The hit-point bar of a block or a slot. It shows from a hit until two seconds after the last one.
#pragma once

#include "engine/scene/object.h"

namespace gridhold {

class WorldBar;

class HitBar : public Component {
public:
    // `size` is in canvas units.
    static HitBar& Create(Object& parent, Vec3 localPosition, Vec2 size);

    // `share` is what is left, from 0 to 1.
    void ShowHit(float share);
    // A pinned bar is in sight. Set free, it stays until the time of a hit has run out.
    void SetPinned(bool pinned);
    // Full, and out of sight.
    void Reset();

private:
    Routine CheckDamaged();

    WorldBar* bar_ = nullptr;
    bool isPinned_ = false;
};

}  // namespace gridhold
