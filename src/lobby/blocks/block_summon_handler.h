// The summon page of the block screen: one or five random blocks for tickets or gems, and now and then one for an
// advertisement. A draw is paid, saved and in the inventory before its show begins.
#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "foundation/data/records.h"

namespace gridhold {

namespace ui {
class Button;
class Group;
class Text;
}  // namespace ui

class BlockGachaSlot;
class BlockSummonDirecting;
class BlockUIHandler;
class SpendButton;
struct AdReward;
struct SummonKind;

class BlockSummonHandler : public Component {
public:
    enum BlockSummonType : int { Normal, High };

    explicit BlockSummonHandler(BlockUIHandler* screen) : blockUIHandler(screen) {}

    void OpenSummonHandler();
    void ChoiceBlockSummonType(int choiceType);
    void OnClickOneSummonButton(int priceType, int priceValue);
    void OnClickFiveSummonButton(int priceType, int priceValue);
    void OnClickAdsButton();
    void ResultBlockSummonRewardAd(const AdReward& reward);
    void GachaBlock(int count);
    // Ignored until every card has been turned.
    void CloseRewardPopUp();
    void OpenBlockGachaInformation();
    void CheckFreeSummonTime();

    static ui::Node Layout(BlockSummonHandler& page);

private:
    ui::Node KindTab(int type);
    ui::Node Buttons();
    ui::Node RewardWindow();

    void OnCreate() override;
    void OnEnable() override { OpenSummonHandler(); }

    const SummonKind& Kind() const;
    void ShowKind();
    void LoadBlockSummonData();
    void SetSummonButton();
    void BuyDraws(int count, int priceType, int priceValue);
    BlockInventoryData SummonBlock() const;
    void ArrangeSummonSlot();
    int FreeSecondsLeft() const;
    Routine CheckFreeSummonTimeCoro();
    Routine GachaBlockCoro();
    Routine TurnBlockGachaSlotCoro();

    BlockUIHandler* blockUIHandler;
    int summonType = Normal;
    std::vector<BlockInventoryData> summonBlockData;  // the last draw
    std::vector<BlockGachaSlot*> gachaSlotList;
    bool canClose = false;

    // By kind.
    std::vector<Object*> summonImages;
    std::vector<Object*> summonLightArr;
    std::vector<ui::Group*> summonGroups;
    std::vector<ui::Text*> summonItemCntText;

    ui::Button* freeBtn = nullptr;
    ui::Text* freeSummonTimeTMP = nullptr;
    Object* freeSummonTimeTag = nullptr;
    SpendButton* summonOneBtn = nullptr;
    SpendButton* summonFiveBtn = nullptr;

    // Among the lobby's windows.
    BlockSummonDirecting* directing = nullptr;
    Object* rewardPop = nullptr;
    Object* slotParent = nullptr;
};

}  // namespace gridhold
