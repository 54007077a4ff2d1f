/*
 * Keeps an order number and a callback, and reports the number with the label's current text when
 * the toggle turns on.
 */
#include "lobby/widgets/sort_slot.h"

#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace gridhold {

void SortSlot::SetSortSlot(int number, SortCallBack callback) {
    order = number;
    OnClickSort = std::move(callback);
    // Without this, a second call would leave the earlier handler connected and each choice would
    // be reported twice.
    toggle->onValueChanged.Disconnect(*this);
    toggle->onValueChanged.Connect(*this, [this](bool isOn) {
        if (isOn && OnClickSort) OnClickSort(order, nameText->GetText());
    });
}

void SortSlot::ChoiceToggle() { toggle->SetOn(true); }

}  // namespace gridhold
