// The numbers that rise from an enemy as it is hit.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gridhold {

class WorldText;

class DamageText : public Component {
public:
    WorldText* damageTMP = nullptr;

    // `sideways` keeps numbers that show together from covering each other.
    void Show(float damage, bool critical, float sideways);

private:
    void OnUpdate() override;
    void Place();

    float startHeight_ = 0;
    float age_ = 0;
};

class DamageTextController : public Component {
public:
    std::vector<DamageText*> damageTextPool;

    void ShowDamageText(float damage, bool critical);
    void HideAll();
};

}  // namespace gridhold
