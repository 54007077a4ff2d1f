/*
 * Keeps the bag's tiles in step with the player's items each time the window is enabled. Tiles are
 * reused between openings: used-up ones go first, then the rest are updated or added, and a note
 * appears if none remain.
 */
#include "lobby/windows/inventory_manager.h"

#include "foundation/store/data_manager.h"
#include "foundation/widgets/item_slot.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

// Four rows hold every kind of bag item there is.
constexpr int kColumns = 4;
constexpr int kPockets = 16;

ui::Node Pockets() { return ui::Grid(kColumns, Vec2(theme::kItemTileSize), {18, 18}).Justify(ui::kTopLeft).Size(774); }

}  // namespace

void InventoryManager::OpenInventory() {
    theme::PlayClick();
    const UserPlayData& play = DataManager::Instance()->myPlayData;
    // The object is destroyed and its pointer dropped from the list in one pass, so the loop below
    // never meets a destroyed tile.
    std::erase_if(itemSlotList, [&play](ItemSlot* slot) {
        if (play.ItemCount(slot->itemID) > 0) return false;
        slot->Owner().Destroy();
        return true;
    });
    // Say item 1 is used up, item 2 has a tile and item 3 is new: tile 1 is already gone, tile 2
    // gets its new count, and item 3 gets a tile if its count is above 0.
    for (const ItemData& item : play.itemList) {
        const auto slot = std::ranges::find(itemSlotList, item.id, &ItemSlot::itemID);
        if (slot != itemSlotList.end()) {
            (*slot)->UpdateSlotCountData(item.itemCount);
        } else if (item.itemCount > 0) {
            itemSlotList.push_back(&AddItemSlot(*slotParent, item));
        }
    }
    emptyNote->SetActive(itemSlotList.empty());
}

ui::Node BagWindow() {
    using namespace theme;
    return ui::Widget<InventoryManager>([](InventoryManager& bag) -> ui::Node {
        // These are only the empty pockets' pictures. The tiles go into a second grid of the same
        // shape laid over them, so each lands on a pocket.
        const ui::Node pockets =
            Pockets().Add(ui::Nodes(kPockets, Icon("rounded:r=28", kItemTileSize).Tint(kInk.WithAlpha(0.5f))));
        const ui::Node empty =
            ui::Column(kGap, Icon("icon_bag", 220).With<Rock>(4.0f, 3.0f), Caption("bag_empty").Size(700, 110));
        const ui::Node content = ui::Column(
            kGap, Tray().Height(830).Add(pockets, Pockets().Ref(bag.slotParent), ui::Node(empty).Ref(bag.emptyNote)),
            Note("bag_hint", kValueSize).StretchX().Height(42));
        return Window({.title = "bag", .onClose = [&bag] { bag.Owner().SetActive(false); }}, content).Name("Bag");
    });
}

}  // namespace gridhold
