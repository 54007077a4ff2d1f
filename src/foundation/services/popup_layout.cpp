#include "foundation/data/ids.h"
#include "foundation/services/popup_manager.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {

using namespace theme;

ui::Node PopupManager::Layout(PopupManager& popup) {
    const std::string tray = "well:241c5e,352c84";
    const auto choice = [&popup](const char* name, Tone tone, void (PopupManager::*handler)()) -> ui::Node {
        return Button("", tone, Bind(popup, handler)).Name(name);
    };

    ui::Node message = ui::Column(kGap, Icon("icon_gem", 140).With<Rock>(5.0f, 2.4f).Ref(popup.consumeImg),
                                  ui::Label("", kButtonTextSize).StretchX().Ref(popup.content));
    ui::Node rewards =
        ui::Column(0, ui::Box(Rays(620, kGlow.WithAlpha(0.55f)), Sparkles({700, 300})).Floating().Clip(),
                   ui::Grid(4, Vec2(kItemTileSize), {16, 20}).Justify(ui::kCenter).StretchX().Ref(popup.rewardGrid));
    ui::Node choices = ui::Row(
        kGap, choice("PopupYes", kAdd, &PopupManager::OnClickYesButton).Ref(popup.yesBtnObject).Ref(popup.yesButton),
        PriceButton("", ItemId::kGem, 0, kAdd, Bind(popup, &PopupManager::OnClickConsumeButton))
            .Name("PopupConsume")
            .Ref(popup.consumeBtn)
            .Ref(popup.consumeButton),
        choice("PopupNo", kPlain, &PopupManager::OnClickNoButton).Ref(popup.noButton));

    ui::Node body = ui::Column(
        36, message.Background(tray).Padding(40, 72, 40, 72).StretchX().Ref(popup.textBox),
        rewards.Background(tray).Padding(0, 80, 0, 80).StretchX().Ref(popup.rewardBox),
        Button("ok", kPrimary, Bind(popup, &PopupManager::OnClickOKButton)).Name("PopupOK").Ref(popup.oneButton),
        choices.Ref(popup.twoButtons));

    return ui::Screen(kPopupLayer, Window({}, body).Hidden().Ref(popup.uiObject).Ref(popup.title))
        .Name("Popup")
        .Do([&popup](Object& root) { popup.noticeObject = root.Find("Window"); });
}

}  // namespace gridhold
