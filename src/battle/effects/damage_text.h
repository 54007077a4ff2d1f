// The numbers that rise from an enemy as it is hit. Under a hail of hits only its latest few are kept, and all are
// drawn smaller, or they would hide the fight. Each keeps clear of the others on show and of the display over the
// field.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace gridhold {

class WorldText;

class DamageText : public Component {
public:
    WorldText* damageTMP = nullptr;

    // `ceiling` is the highest canvas height that it may reach; it keeps clear of `covered` too, where it can.
    void Show(float damage, bool critical, float ceiling, std::span<const Box2> covered);
    float Age() const { return age_; }
    // What it covers of the canvas over its whole rise, as it was placed.
    const Box2& Room() const { return room_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Place();

    Vec2 start_{0};
    float scale_ = 1;
    float age_ = 0;
    Box2 room_{};
};

class DamageTextController : public Component {
public:
    std::vector<DamageText*> damageTextPool;

    void ShowDamageText(float damage, bool critical);
    void HideAll();
};

// How far to move a number that wants the room `wanted` on the canvas, so that it stays below `ceiling` and, where it
// can, covers none of `shown`. It keeps near its own place: a row up or down at most two rows.
Vec2 RoomForNumber(const Box2& wanted, std::span<const Box2> shown, float ceiling);

}  // namespace gridhold
