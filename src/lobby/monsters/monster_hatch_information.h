// The popup that describes an egg, and puts it into the first empty nest.
#pragma once

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class MonsterEggSlot;
class MonsterHatchHandler;

class MonsterHatchInformation : public Component {
public:
    explicit MonsterHatchInformation(MonsterHatchHandler* owner) : handler(owner) {}

    void SetHatchInformation(MonsterEggSlot& eggSlot);
    void OnClickHatchButton();
    void OnClickInfoButton();
    void Close();

    // A hidden window named "EggInfo".
    static ui::Node Layout(MonsterHatchInformation& popup);

private:
    MonsterHatchHandler* handler;
    MonsterEggSlot* curEggSlotData = nullptr;
    int canHatchSlotOrder = -1;
    ui::Text* nameTMP = nullptr;
    ui::Text* explainTMP = nullptr;
    ui::Text* timeTMP = nullptr;
    ui::Image* itemImage = nullptr;

    ui::Button* hatchButton = nullptr;
};

}  // namespace gridhold
