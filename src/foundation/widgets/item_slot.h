// The item tile of every reward and bag list. A tap shows the item's name and description until the next touch.
#pragma once

#include "engine/ui/node.h"
#include "engine/ui/pointer.h"
#include "foundation/data/records.h"
#include "foundation/widgets/theme.h"

namespace gridhold {

namespace ui {
class Image;
class Text;
}  // namespace ui

class ItemSlot : public Component, public ui::PressHandler {
public:
    // Also names the tile "Item" and the id.
    void SetItemSlot(ItemData data);
    void UpdateSlotCountData(int count);

    void OnPointerClick(const ui::PointerEvent&) override;

    ui::Image* itemImage = nullptr;
    ui::Text* itemCountTMP = nullptr;
    ui::Text* itemNameTMP = nullptr;
    ui::Text* itemExplainTMP = nullptr;
    ui::Rect* itemExpainRectTrf = nullptr;
    ui::Rect* slotRect = nullptr;  // the body inside the cell, free to be moved and scaled
    int itemID = 0;
    int itemCount = 0;
};

// The tone of an item's tile, which tells how rare it is.
theme::Tone ItemTone(int itemID);

// Ref finds the ItemSlot.
ui::Node ItemTile(ItemData data, float size = theme::kItemTileSize);
// A showcase that grows with the tiles added to `grid`.
ui::Node RewardList(Object*& grid);
ItemSlot& AddItemSlot(Object& parent, ItemData data, float size = theme::kItemTileSize);

}  // namespace gridhold
