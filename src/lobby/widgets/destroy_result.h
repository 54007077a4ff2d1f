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

    // Its button is named "ok".
    static ui::Node Layout(DestroyResult& result);

    Object* itemGrid = nullptr;
    std::vector<ItemSlot*> itemSlotList;

private:
    Routine RewardCoro();
    static void RewardSlotAnimation(ui::Rect& slotRect);
};

}  // namespace gridhold
