// The tile of one kind of egg on the hatch page.
#pragma once

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Image;
class Text;
}  // namespace ui

class MonsterHatchHandler;
struct Item;

class MonsterEggSlot : public Component {
public:
    explicit MonsterEggSlot(MonsterHatchHandler* owner) : handler(owner) {}

    // Also names the tile "Egg" and the id.
    void SetEggSlot(const Item& item);
    void SetCount(int value);
    // An arrow bobs over an egg that may be picked.
    void SetPickMode(bool canPick);
    void StopMovePickIcon();
    void OnClickEggSlot();

    static ui::Node Layout(MonsterEggSlot& slot);

    int id = 0;
    int count = 0;

private:
    MonsterHatchHandler* handler;
    ui::Image* frame = nullptr;
    ui::Image* eggIcon = nullptr;
    ui::Text* nameText = nullptr;
    ui::Text* timeText = nullptr;
    ui::Text* countText = nullptr;
    Object* pickIcon = nullptr;
};

}  // namespace gridhold
