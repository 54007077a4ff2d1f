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
    // A pinned bar stays in sight.
    void SetPinned(bool pinned);
    // Full, and out of sight.
    void Reset();
    bool IsShown() const { return isAttacked || isPinned_; }

private:
    Routine CheckDamaged();
    void Refresh();

    WorldBar* bar_ = nullptr;
    bool isAttacked = false;
    bool isPinned_ = false;
};

}  // namespace gridhold
