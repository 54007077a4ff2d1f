// The daily window: a card of stamps, which grant nothing, and a check-in that gives a little gold once per device.
#pragma once

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Button;
class Image;
}  // namespace ui

class DailyUIHandler : public Component {
public:
    // The check-in's gold, paid with DataManager::kDailyReceipt; the store then marks the device.
    static constexpr int kGift = 10;

    void DailyCheck();

    Object* dailyAlarm = nullptr;
    Object* checkBox = nullptr;

private:
    void OnCreate() override;
    static bool IsTaken();
};

class DailySlot : public Component {
public:
    void OnClickDailtySlot();

    ui::Image* slotImg = nullptr;
    ui::Image* itemImg = nullptr;
    ui::Button* slotBtn = nullptr;
    Object* stamp = nullptr;
    int itemID = 0;
};

// Ref finds the DailyUIHandler.
ui::Node DailyWindow();

}  // namespace gridhold
