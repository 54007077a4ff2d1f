// The refresh button: new shapes for gold, at a price that doubles with every use in a stage.
#pragma once

#include "engine/scene/component.h"

namespace gridhold {

namespace ui {
class Text;
}

class PuzzleSkillManager : public Component {
public:
    static constexpr int maxCost = 9999;

    int refreshCost = 0;
    ui::Text* refreshCostTMP = nullptr;

    void OnClickRefreshButton();

private:
    void OnStart() override { InitializePuzzleSkill(); }
    void OnUpdate() override;
    void InitializePuzzleSkill();
    void SetRefreshCost(int cost);
    bool CanAfford() const;
};

}  // namespace gridhold
