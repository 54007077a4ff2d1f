// The quest window: pages of goals that the player ticks off by hand. Nothing is granted or stored.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Button;
class Text;
}  // namespace ui

class QuestUIHandler : public Component {
public:
    static constexpr Color onColor{0.85f, 0.78f, 0.6f, 1};
    static constexpr Color offColor{0.5f, 0.5f, 0.5f, 1};

    void TapQusetUI(int index);

    std::vector<Object*> questPanels;
    std::vector<Object*> onImage;
    std::vector<ui::Text*> nameTexts;
    int tapIndex = 0;

private:
    void OnCreate() override;
    void ShowTab(int index, bool on);
};

class QuestSlot : public Component {
public:
    void OnClickRewardButton();

    ui::Button* rewardBtn = nullptr;
    ui::Text* btnText = nullptr;
    Object* dimmed = nullptr;
    int rewardID = 0;
    ui::Rect* rewardImg = nullptr;
};

// Ref finds the QuestUIHandler.
ui::Node QuestWindow();

}  // namespace gridhold
