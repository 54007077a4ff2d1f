// The drop-down that orders a list of tiles, both in the list and on screen.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Dropdown;
}

class CollectionSlot;
struct SortOrders;

class SortManager : public Component {
public:
    // Decides the first option: the deck and the best first, or the most expendable first.
    enum class SortState { Inventory, Destroy };

    // The list is sorted in place, and must outlive the manager's use of it.
    void SetSortManager(std::vector<CollectionSlot*>& slots) { sortSlotList = &slots; }
    void SortSlots();
    // Returns to the first option and sorts.
    void ResetSort();

    // Named "Sort": ui::Widget<BlockSortManager>(SortManager::Layout, SortState::Destroy).
    static ui::Node Layout(SortManager& sort);

    int curSortIndex = 0;

protected:
    SortManager(const SortOrders& orders, SortState state) : orders_(orders), sortState(state) {}

private:
    void OnCreate() override { SetSortDropdown(); }
    void SetSortDropdown();
    void LoadLanguage();
    void OnValueChangedDropdown(int value);

    const SortOrders& orders_;
    SortState sortState;
    std::vector<CollectionSlot*>* sortSlotList = nullptr;
    ui::Dropdown* dropdown_ = nullptr;
};

class BlockSortManager final : public SortManager {
public:
    using BlockSortState = SortState;

    explicit BlockSortManager(BlockSortState state = SortState::Inventory);

    void SetBlockSortManager(std::vector<CollectionSlot*>& slots) { SetSortManager(slots); }
    void SortBlockSlot() { SortSlots(); }
};

class MonsterSortManager final : public SortManager {
public:
    using MonsterSortState = SortState;

    explicit MonsterSortManager(MonsterSortState state = SortState::Inventory);

    void SetMonsterSortManager(std::vector<CollectionSlot*>& slots) { SetSortManager(slots); }
    void SortMonsterSlot() { SortSlots(); }
};

}  // namespace gridhold
