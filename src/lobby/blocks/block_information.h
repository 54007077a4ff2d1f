// A block's information. The shape tilts under the finger and settles when it is let go.
#pragma once

#include "lobby/collection/unit_information.h"

namespace gridhold {

class SkillUI;

class BlockInformation final : public UnitInformation {
public:
    static float GetBlockPowerStat(const BlockStatusData& status);

    void OpenBlockInfo(Collectible block, bool canUse) { OpenInfo(std::move(block), !canUse); }
    void CloseBlockInfo() { CloseInfo(); }
    void OnClickUseButton();
    void OnClickCloseBtn();

    static ui::Node Layout(BlockInformation& info);

    SkillUI* passiveSkillUI = nullptr;  // hidden: no block has a passive skill

private:
    void ShowDetails() override;
    void BuildModel(Object& model) override;
    void Turn(Vec2 drag) override;
    void EndTurn() override;
    float GetPowerStat() const override { return GetBlockPowerStat(data.Block()->blockStatusData); }
    void Celebrate() override;

    ui::Image* skillImg = nullptr;
};

}  // namespace gridhold
