// One numbered deck-group button.
#pragma once

#include <functional>

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class DeckGroup : public Component {
public:
    using ClickCallBack = std::function<void(int order)>;

    // Also names the button "DeckGroup" and the number.
    void SetDeckGroup(int number, ClickCallBack callback);
    void OnClickDeckGroupButton();
    // Flips between the group on screen and not. A new button is not.
    void ActiveDeckGroup();

    ui::Image* bgImg = nullptr;
    ui::Text* orderTMP = nullptr;
    ui::Button* button = nullptr;
    int order = 0;  // from 1
    bool isActive = false;
    ClickCallBack OnClickDeckGroup;
};

// Its callback plays the click, if there is to be one. Ref finds the DeckGroup.
ui::Node DeckGroupButton();

}  // namespace gridhold
