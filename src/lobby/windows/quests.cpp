/*
 * Switches between quest pages and marks a quest as done when its button is pressed.
 */
#include "lobby/windows/quests.h"

#include "engine/ui/ui.h"
#include "foundation/data/ids.h"
#include "foundation/widgets/labels.h"
#include "lobby/shell/earn_effect.h"
#include "lobby/shell/lobby_ui_manager.h"

namespace gridhold {

void QuestUIHandler::OnCreate() {
    // Sets every tab once, so that later switches need to touch only the old and the new one.
    for (int index = 0; index < std::ssize(questPanels); ++index) ShowTab(index, index == tapIndex);
}

void QuestUIHandler::TapQusetUI(int index) {
    if (index == tapIndex) return;
    ShowTab(tapIndex, false);
    tapIndex = index;
    ShowTab(tapIndex, true);
}

// The three lists are read with one index and must run in the same order.
void QuestUIHandler::ShowTab(int index, bool on) {
    questPanels[index]->SetActive(on);
    onImage[index]->SetActive(on);
    nameTexts[index]->SetColor(on ? onColor : offColor);
}

void QuestSlot::OnClickRewardButton() {
    rewardBtn->SetInteractable(false);
    theme::SetKey(*btnText, "quest_done");
    dimmed->SetActive(true);
    // Other rewards are marked as done without the flying effect.
    if (ItemId::IsCurrency(rewardID)) EarnEffect::PlayFrom(*rewardImg, rewardID);
    LobbyUIManager::Instance()->questAlarm->SetActive(false);
}

}  // namespace gridhold
