/*
 * Fills and switches one shared popup. The show methods go through Open, which clears the old
 * callbacks, chooses the visible parts and plays the opening; only then are captions written and
 * new callbacks stored. The buttons end in Close, which hides the popup and runs the chosen
 * callback. A callback stored before Open would be lost.
 */
#include "foundation/services/popup_manager.h"

#include "foundation/services/language_manager.h"
#include "foundation/widgets/item_slot.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {

void PopupManager::Create() {
    // Skipped if an instance exists, because OnCreate keeps the popup when scenes change.
    if (!Instance()) ui::Build<PopupManager>(SceneRoot(), Layout);
}

void PopupManager::OnCreate() { KeepAcrossScenes(Owner()); }

void PopupManager::Show1ButtonNotice(const std::string& titleText, const std::string& contentText,
                                     ClickCallback onClickOK) {
    Open(PopupState::Notice, titleText, contentText, false);
    OnClickOK = std::move(onClickOK);
}

void PopupManager::Show2ButtonsNotice_YesNo(const std::string& titleText, const std::string& contentText,
                                            ClickCallback onClickYes, ClickCallback onClickNo) {
    Show2ButtonsNotice_Custom(titleText, contentText, LanguageManager::GetString("yes"),
                              LanguageManager::GetString("no"), std::move(onClickYes), std::move(onClickNo));
}

void PopupManager::Show2ButtonsNotice_Custom(const std::string& titleText, const std::string& contentText,
                                             const std::string& leftButton, const std::string& rightButton,
                                             ClickCallback onClickLeft, ClickCallback onClickRight) {
    Open(PopupState::Notice, titleText, contentText, true);
    yesButton->SetText(leftButton);
    noButton->SetText(rightButton);
    OnClickYes = std::move(onClickLeft);
    OnClickNo = std::move(onClickRight);
}

void PopupManager::Show2Buttons_Consume(const std::string& titleText, const std::string& contentText, int itemType,
                                        int price, bool canBuy, ClickCallback onClickConsume, ClickCallback onClickNo) {
    Open(PopupState::Consume, titleText, contentText, true);
    consumeButton->Set(itemType, price, canBuy);
    // Copied from the price's own icon, so it has to come after Set.
    consumeImg->SetPicture(consumeButton->icon->Picture());
    // Red figures cannot be read on green.
    theme::SetTone(*consumeBtn, canBuy ? theme::kAdd : theme::kPaper);
    noButton->SetText(LanguageManager::GetString("no"));
    if (canBuy) OnClickConsume = std::move(onClickConsume);
    OnClickNo = std::move(onClickNo);
}

void PopupManager::ShowShortage(const std::string& contentText, int itemType, int price, ClickCallback onClickPrice) {
    Show2Buttons_Consume(LanguageManager::GetString("notice"), contentText, itemType, price, false, {});
    // Stored afterwards, because Show2Buttons_Consume ignores its callback when canBuy is false.
    OnClickConsume = std::move(onClickPrice);
}

void PopupManager::ShowRewardNotice(const std::string& titleText, const std::vector<ItemData>& rewardData) {
    Open(PopupState::Reward, titleText, "", false);
    // Destruction waits for the end of the frame, and the old tiles must give up their places now.
    for (const auto& tile : rewardGrid->Children()) tile->SetActive(false);
    rewardGrid->DestroyChildren();
    for (const ItemData& reward : rewardData) AddItemSlot(*rewardGrid, reward);
}

// Call it after a show: Open hides the small print again, so text added earlier would not be seen.
void PopupManager::AddSmallPrint(const std::string& text) {
    smallPrint->SetText(text);
    smallPrint->Owner().SetActive(true);
}

void PopupManager::Open(PopupState state, const std::string& titleText, const std::string& contentText,
                        bool twoChoices) {
    // The callbacks of a popup that gets replaced are dropped without being run.
    OnClickOK = OnClickYes = OnClickNo = OnClickConsume = nullptr;
    popupState = state;
    title->SetText(titleText.empty() ? LanguageManager::GetString("notice") : titleText);
    content->SetText(contentText);
    smallPrint->Owner().SetActive(false);

    // For Consume, the text box, the picture, the price button and No are visible, and
    // yesBtnObject is off. For Reward, the reward box and OK take their place.
    textBox->SetActive(state != PopupState::Reward);
    rewardBox->SetActive(state == PopupState::Reward);
    oneButton->SetActive(!twoChoices);
    twoButtons->SetActive(twoChoices);
    yesBtnObject->SetActive(state != PopupState::Consume);
    consumeBtn->Owner().SetActive(state == PopupState::Consume);
    consumeImg->Owner().SetActive(state == PopupState::Consume);

    uiObject->SetActive(true);
    theme::PlayOpening(*noticeObject);
}

void PopupManager::Close(ClickCallback callback) {
    // State and window are settled before the callback runs. If the window were hidden afterwards,
    // a popup that the callback opens would vanish at once.
    popupState = PopupState::None;
    uiObject->SetActive(false);
    if (callback) callback();
}

}  // namespace gridhold
