// Buttons. Each plays the click sound and then runs its action, which may be empty. One with a key is named after
// the key, and one with only an icon after the icon; any can be renamed and resized. Ref finds its ui::Button,
// its face (ui::Image), its first ui::Text or its Price.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/node.h"
#include "foundation/widgets/theme.h"

namespace gridhold::ui {
class Image;
class Text;
}  // namespace gridhold::ui

namespace gridhold::theme {

void PlayClick();

// Makes any element a button.
ui::Node Tappable(ui::Node element, Action action);

ui::Node Button(std::string key, Tone tone, Action action);
ui::Node Button(std::string icon, std::string key, Tone tone, Action action);
// `content` is centred on the face, above the lip.
ui::Node ButtonOf(ui::Node content, Tone tone, Action action);
ui::Node IconButton(std::string icon, Tone tone, Action action, float size = kIconButtonSize);
ui::Node RoundButton(std::string icon, Tone tone, Action action, float size = kIconButtonSize);
// Named "Close".
ui::Node CloseButton(Action action);
// A large icon over its caption, for the edges of a scene.
ui::Node Shortcut(std::string icon, std::string key, Action action);

// Recolours the face of a Button, ButtonOf or PriceButton.
void SetTone(ui::Image& face, Tone tone);

// An item's icon beside an amount.
class Price : public Component {
public:
    void Set(int itemID, int amount, bool affordable = true);

    ui::Image* icon = nullptr;
    ui::Text* amountText = nullptr;
};

ui::Node PriceTag(int itemID, int amount, float fontSize = kButtonTextSize);
// The caption stands over the price; with an empty key there is the price alone.
ui::Node PriceButton(std::string key, int itemID, int amount, Tone tone, Action action);

}  // namespace gridhold::theme
