// The one modal popup, kept across scenes. Texts are passed already localised. Every button plays the click sound,
// closes the popup and then runs its callback, which may be empty and may show the popup again. A show replaces
// whatever was showing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "foundation/data/records.h"

namespace gridhold {

namespace ui {
class Image;
class Node;
class Text;
}  // namespace ui
namespace theme {
class Price;
}

class PopupManager : public Single<PopupManager> {
public:
    using ClickCallback = Action;
    enum class PopupState { None, Notice, Consume, Reward };

    // Makes the popup unless there is one. Its buttons are named PopupOK, PopupYes, PopupNo and PopupConsume.
    static void Create();

    bool IsOn() const { return popupState != PopupState::None; }
    PopupState State() const { return popupState; }

    // A notice with an empty title is headed "notice".
    void Show1ButtonNotice(const std::string& titleText, const std::string& contentText, ClickCallback onClickOK = {});
    void Show2ButtonsNotice_YesNo(const std::string& titleText, const std::string& contentText,
                                  ClickCallback onClickYes, ClickCallback onClickNo = {});
    void Show2ButtonsNotice_Custom(const std::string& titleText, const std::string& contentText,
                                   const std::string& leftButton, const std::string& rightButton,
                                   ClickCallback onClickLeft, ClickCallback onClickRight = {});
    // Unless `canBuy`, the price is red and its button only closes.
    void Show2Buttons_Consume(const std::string& titleText, const std::string& contentText, int itemType, int price,
                              bool canBuy, ClickCallback onClickConsume, ClickCallback onClickNo = {});
    // The same for a price that the player cannot pay, with a way to get more on the price's button.
    void ShowShortage(const std::string& contentText, int itemType, int price, ClickCallback onClickPrice);
    void ShowRewardNotice(const std::string& titleText, const std::vector<ItemData>& rewardData);
    // Under the text of the popup that is showing: details such as the name of a file.
    void AddSmallPrint(const std::string& text);

    void OnClickOKButton() { Close(OnClickOK); }
    void OnClickYesButton() { Close(OnClickYes); }
    void OnClickNoButton() { Close(OnClickNo); }
    void OnClickConsumeButton() { Close(OnClickConsume); }

    ui::Text* title = nullptr;
    ui::Text* content = nullptr;

private:
    static ui::Node Layout(PopupManager& popup);

    void OnCreate() override;
    void Open(PopupState state, const std::string& titleText, const std::string& contentText, bool twoChoices);
    // By value: the callback may replace the stored one while it runs.
    void Close(ClickCallback callback);

    PopupState popupState = PopupState::None;
    ClickCallback OnClickOK;
    ClickCallback OnClickYes;
    ClickCallback OnClickNo;
    ClickCallback OnClickConsume;

    Object* uiObject = nullptr;
    Object* noticeObject = nullptr;
    Object* textBox = nullptr;
    Object* oneButton = nullptr;
    Object* twoButtons = nullptr;
    Object* yesBtnObject = nullptr;
    ui::Text* smallPrint = nullptr;
    ui::Text* yesButton = nullptr;
    ui::Text* noButton = nullptr;
    ui::Image* consumeBtn = nullptr;
    ui::Image* consumeImg = nullptr;
    theme::Price* consumeButton = nullptr;
    Object* rewardBox = nullptr;
    Object* rewardGrid = nullptr;
};

}  // namespace gridhold
