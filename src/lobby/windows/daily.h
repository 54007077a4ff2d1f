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
    // The preference that is 1 once the gold has been taken on this device.
    static constexpr const char* key = "Daily";
    // The gold is paid with this receipt, which is the proof: the preference is set only once both are stored, and
    // set again from the receipt where it could not be written.
    static constexpr const char* kReceipt = "receipt_daily";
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
