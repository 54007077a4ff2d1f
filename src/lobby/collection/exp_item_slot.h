// A stack of one kind of experience item in the level-up popup.
#pragma once

#include <functional>

#include "engine/ui/node.h"
#include "engine/ui/pointer.h"

namespace gridhold {

namespace ui {
class Image;
class Text;
}  // namespace ui

struct Item;

class ExpItemSlot : public Component, public ui::PressHandler {
public:
    // A tap on a Have tile uses one item, and a tap on a Use tile takes one back.
    enum class SlotType { Use, Have };
    using ClickCallback = std::function<void(int exp, int itemID)>;

    // Also names the tile after its type and the id: "Have2001", "Use2001".
    void SetExpItemInfo(const Item& item, int count, SlotType type, bool usable, ClickCallback onUseItem,
                        ClickCallback onCancleItem);
    void ResetSlot();

    int ItemCount() const { return itemCount; }
    void SetItemCount(int count);
    void SetCanUse(bool usable);

    void UseExpItem();
    void CancelUseExpItem();

    void OnPointerDown(const ui::PointerEvent&) override;
    void OnPointerUp(const ui::PointerEvent&) override;

    static ui::Node Layout(ExpItemSlot& slot);

    int itemID = 0;
    int exp = 0;  // of one item

private:
    void RefreshLook();

    ui::Text* expInfoText = nullptr;
    ui::Image* slotImage = nullptr;
    ui::Image* expItemImage = nullptr;
    ui::Text* itemCountText = nullptr;
    int itemCount = 0;
    SlotType slotType = SlotType::Have;
    bool canUse = false;
    ClickCallback OnUseItem;
    ClickCallback OnCancleItem;
};

}  // namespace gridhold
