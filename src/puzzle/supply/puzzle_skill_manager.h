// The refresh button: new shapes for gold, at a price that doubles with every use in a stage.
#pragma once

#include "engine/scene/component.h"
#include "foundation/data/constants.h"

namespace gridhold {

namespace ui {
class Text;
}

class PuzzleSkillManager : public Component {
public:
    static constexpr int maxCost = 9999;

    int refreshCost = CONSTANTS::baseBlockRefreshCost;
    ui::Text* refreshCostTMP = nullptr;

    void OnClickRefreshButton();

private:
    void OnUpdate() override;
    bool CanAfford() const;

    int shownCost_ = 0;
};

}  // namespace gridhold
