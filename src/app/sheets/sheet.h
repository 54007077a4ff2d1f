// The sheets that the stand-ins show where a phone would show its own: above everything, and across changes of scene.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/node.h"

namespace gridhold {

class LocalAdNetwork;
class LocalSignIn;
class LocalStore;
struct Product;
enum class AdFormat;

// Its buttons: "AdClose".
void ShowAdSheet(LocalAdNetwork& network, AdFormat format);
// "StoreBuy" and "StoreCancel".
void ShowStoreSheet(LocalStore& store, const Product& product);
// One "Profile" each, and "SignInCancel".
void ShowSignInSheet(LocalSignIn& signIn);

class Sheet : public Component {
public:
    // The back key is the sheet's while it shows, and does what Cancel does.
    explicit Sheet(Action onCancel) : onCancel_(std::move(onCancel)) {}

    static void Show(const std::string& name, Action onCancel, const std::function<ui::Node(Sheet&)>& content);

    // For a button: takes the sheet away and then gives the answer.
    Action Answer(Action answer);
    Action Cancel() { return Answer(onCancel_); }

private:
    void OnCreate() override;
    void End(const Action& answer);

    Action onCancel_;
};

// The plate that tells the player that this is no real service.
ui::Node StandInTag();
// A pale card that slides up from the bottom of a dimmed screen, headed by an icon and a title.
ui::Node BottomSheet(std::string icon, std::string titleKey, const ui::Nodes& rows);
// Dark text for that card, across its width.
ui::Node SheetText(ui::Node label, float height);

}  // namespace gridhold
