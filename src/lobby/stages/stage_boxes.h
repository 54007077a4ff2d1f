// Three shaking boxes, each hiding one of a stage's rewards. Opening one only shows it: nothing is granted.
#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/node.h"
#include "foundation/data/records.h"

namespace gridhold {

namespace ui {
class Button;
class Image;
}  // namespace ui

class WaveRewardBox : public Component {
public:
    enum class RewardState { Lock, Close, Open };

    void StartShaking();
    // Still, shut and not to be tapped.
    void Stop();
    void OnClickBox();
    // Replaces the tiles under `rewardListObj` with those of `rewardData`.
    void SetRewardItemList();

    RewardState rewardBoxState = RewardState::Lock;
    ui::Image* boxImage = nullptr;
    std::vector<ItemData> rewardData;
    ui::Button* boxButton = nullptr;
    Action boxOpenEvent;
    Object* rewardListObj = nullptr;
};

class StageBoxRewardHandler : public Component {
public:
    // Deals the first three entries of the two lists to the boxes in a random order.
    void OpenStageBoxRewardPop(const std::string& bItemID, const std::string& bItemCnt);
    void StopAndClose();

    std::vector<WaveRewardBox*> waveRewardBox;
    std::vector<ItemData> boxRewardData;
};

// Ref finds the StageBoxRewardHandler. The boxes are named Box0 to Box2.
ui::Node StageBoxWindow();

}  // namespace gridhold
