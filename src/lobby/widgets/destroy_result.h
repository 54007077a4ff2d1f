// The rewards of a destroy, flying in one after another.
#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "foundation/data/records.h"

namespace gridhold {

class ItemSlot;

class DestroyResult : public Component {
public:
    static constexpr const char* kName = "Pop_DestroyResult";

    // The popup must be showing.
    void OpenDestroyResult(const std::vector<ItemData>& rewardItem);
    void CloseDestroyResult();

    Object* itemGrid = nullptr;
    std::vector<ItemSlot*> itemSlotList;

private:
    Routine RewardCoro();
    static void RewardSlotAnimation(ui::Rect& slotRect);
};

// Its button is named "ok".
ui::Node DestroyResultPopup();

}  // namespace gridhold
