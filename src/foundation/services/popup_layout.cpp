/*
 * Builds the popup's objects and hands their pointers to the PopupManager members through Ref. The
 * variants share this one tree, and PopupManager::Open switches its parts on and off, so a part
 * that Open touches needs its Ref here.
 */
#include "foundation/data/ids.h"
#include "foundation/services/popup_manager.h"
#include "foundation/widgets/item_slot.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {

using namespace theme;

ui::Node PopupManager::Layout(PopupManager& popup) {
    // The captions start empty; the show methods write them.
    const auto choice = [&popup](const char* name, Tone tone, void (PopupManager::*handler)()) -> ui::Node {
        return Button("", tone, Bind(popup, handler)).Name(name);
    };

    ui::Node message =
        TrayColumn(kGap).Add(Icon("icon_gem", 140).With<Rock>(5.0f, 2.4f).Ref(popup.consumeImg),
                             ui::Label("", kButtonTextSize).StretchX().Ref(popup.content),
                             ui::Label("", kSmallSize).Tint(kPaleText).Outline(0).StretchX().Ref(popup.smallPrint));
    // Yes and the price button are both in the row, but Open shows just one of them next to No.
    ui::Node choices = ui::Row(
        kGap, choice("PopupYes", kAdd, &PopupManager::OnClickYesButton).Ref(popup.yesBtnObject).Ref(popup.yesButton),
        PriceButton("", ItemId::kGem, 0, kAdd, Bind(popup, &PopupManager::OnClickConsumeButton))
            .Name("PopupConsume")
            .Ref(popup.consumeBtn)
            .Ref(popup.consumeButton),
        choice("PopupNo", kPlain, &PopupManager::OnClickNoButton).Ref(popup.noButton));

    ui::Node body = ui::Column(
        36, message.Padding(40, 72, 40, 72).Ref(popup.textBox), RewardList(popup.rewardGrid).Ref(popup.rewardBox),
        Button("ok", kPrimary, Bind(popup, &PopupManager::OnClickOKButton)).Name("PopupOK").Ref(popup.oneButton),
        choices.Ref(popup.twoButtons));

    // The window starts hidden, and uiObject is what Open and Close switch.
    return ui::Screen(kPopupLayer, Window({}, body).Hidden().Ref(popup.uiObject).Ref(popup.title))
        .Name("Popup")
        .Do([&popup](Object& root) { popup.noticeObject = root.Find("Window"); });
}

}  // namespace gridhold
