// The level-up popup. Experience items move from the Have row to the Use row while a preview shows where they would
// take the block or monster; nothing is spent until the player confirms.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui

class ExpItemSlot;

class LevelHandler : public Component {
public:
    using UpdateCallBack = std::function<void(int level, int exp)>;

    // Shows the popup afresh. `updateSlotInfo` hears each confirmed result.
    void OpenLevelUpPop(int level, int maxLevel, int exp, UpdateCallBack updateSlotInfo);
    void CloseLevelUpPop();

    // The tile that was tapped has already lowered its own count.
    void UseExpItem(int exp, int itemID);
    void CancleExpItem(int exp, int itemID);

    void OnClickLevelUpButton();
    void OnClickAutoChoiceButton();
    // One level more, one level less, and as far as the items reach. The smallest items are used first.
    void OnClickAutoUpButton() { UseItemsUpTo(uiLevel + 1); }
    void OnClickAutoDownButton();
    void OnClickAutoMaxButton() { UseItemsUpTo(uiMaxLevel); }

    static ui::Node Layout(LevelHandler& popup);

private:
    ui::Node PreviewLayout();
    ui::Node AutoChoiceLayout();

    void Reset();
    ExpItemSlot& TakeSlot(Object& row);
    void ReturnSlots(std::vector<ExpItemSlot*>& slots);
    ExpItemSlot& SetUseItemSlot(int itemID);
    void ClearUseItemSlot() { ReturnSlots(useItemList); }
    void AddToUseRow(int itemID, int count);
    void UseItemsUpTo(int level);
    std::int64_t UsedExp() const;
    void UpdatePreview();
    void ShowPreview();

    Object* useItemSlotRect = nullptr;
    Object* haveItemSlotRect = nullptr;
    Object* useHint = nullptr;
    Object* haveHint = nullptr;
    Object* levelMedal = nullptr;
    ui::Text* levelUpTMP = nullptr;
    ui::Text* gainTMP = nullptr;
    ui::Text* maxLevelTMP = nullptr;
    ui::Text* expTMP = nullptr;
    ui::Slider* expSlider = nullptr;
    ui::Button* levelUpBtn = nullptr;
    Object* autoChoiceField = nullptr;
    Object* capHint = nullptr;

    std::vector<ExpItemSlot*> expItemList;  // by item id
    std::vector<ExpItemSlot*> useItemList;  // in the order first used
    std::vector<ExpItemSlot*> emptySlotList;
    // What is real, and what the Use row would make of it.
    int curLevel = 0;
    int curExp = 0;
    int uiLevel = 0;
    int uiExp = 0;
    int uiMaxLevel = 0;
    UpdateCallBack UpdateSlotInfo;
};

// A hidden window that fills its parent, named "LevelUpPop". Ref finds the LevelHandler.
ui::Node LevelUpPopup();

}  // namespace gridhold
