// A price button that reports its price when pressed.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/node.h"
#include "foundation/widgets/theme.h"

namespace gridhold {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class SpendButton : public Component {
public:
    using SpendCallBack = std::function<void(int priceType, int priceValue)>;

    void SetSpendButton(int type, int value, const std::string& icon);
    void SetClickEvent(SpendCallBack callback) { OnClickSpend = std::move(callback); }
    void OnClickSpendButton();

    int priceType = 0;  // the item paid with
    int priceValue = 0;
    ui::Image* iconImage = nullptr;
    ui::Text* priceValueText = nullptr;
    ui::Button* spendBtn = nullptr;
    SpendCallBack OnClickSpend;
};

// A caption over a price, named after the key. Ref finds the SpendButton.
ui::Node SpendButtonOf(std::string key, theme::Tone tone);

}  // namespace gridhold
