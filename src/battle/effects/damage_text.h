// The numbers that rise from an enemy as it is hit. Under a hail of hits only its latest few are kept, and all are
// drawn smaller, or they would hide the fight.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace gridhold {

class WorldText;

class DamageText : public Component {
public:
    WorldText* damageTMP = nullptr;

    // `shift` keeps numbers that show together from covering each other.
    void Show(float damage, bool critical, Vec2 shift);
    float Age() const { return age_; }

private:
    void OnUpdate() override;
    void Place();

    Vec2 start_{0};
    float scale_ = 1;
    float age_ = 0;
};

class DamageTextController : public Component {
public:
    std::vector<DamageText*> damageTextPool;

    void ShowDamageText(float damage, bool critical);
    void HideAll();
};

}  // namespace gridhold
