// The bag: a tile for each kind of item that the player holds.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace gridhold {

class ItemSlot;

class InventoryManager : public Component {
public:
    // Brings the tiles up to date. A tile whose item is used up goes away.
    void OpenInventory();

    std::vector<ItemSlot*> itemSlotList;
    Object* slotParent = nullptr;
    Object* emptyNote = nullptr;

private:
    void OnEnable() override { OpenInventory(); }
};

ui::Node BagWindow();

}  // namespace gridhold
