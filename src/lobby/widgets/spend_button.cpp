/*
 * Holds a price as an item type and an amount, shows it, and hands both to the callback on a
 * press, or does nothing if no callback is set.
 */
#include "lobby/widgets/spend_button.h"

#include "foundation/data/ids.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {

void SpendButton::SetSpendButton(int type, int value, const std::string& icon) {
    priceType = type;
    priceValue = value;
    iconImage->SetPicture(icon);
    priceValueText->SetText(std::to_string(value));
}

void SpendButton::OnClickSpendButton() {
    if (OnClickSpend) OnClickSpend(priceType, priceValue);
}

ui::Node SpendButtonOf(std::string key, theme::Tone tone) {
    return ui::Widget<SpendButton>([=](SpendButton& button) -> ui::Node {
        // Gem and 0 are only what is drawn at first; a press reports priceType and priceValue,
        // which SetSpendButton sets.
        return theme::PriceButton(key, ItemId::kGem, 0, tone, Bind(button, &SpendButton::OnClickSpendButton))
            .Ref(button.spendBtn)
            .Do([&button](Object& object) {
                // The icon and amount widgets belong to the Price inside the button, so their
                // pointers are copied out here.
                const theme::Price& price = *object.GetInChildren<theme::Price>();
                button.iconImage = price.icon;
                button.priceValueText = price.amountText;
            });
    });
}

}  // namespace gridhold
