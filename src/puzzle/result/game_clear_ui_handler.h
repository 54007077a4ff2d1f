// The result panel of a cleared stage. All that it shows was granted at the clear, except the advertisement's bonus,
// which it grants itself.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "foundation/data/records.h"

namespace gridhold {

namespace ui {
class Button;
class Node;
class Slider;
class Text;
}  // namespace ui

class ItemSlot;

class GameClearUIHandler : public Component {
public:
    struct RewardRow {
        Object* section = nullptr;  // the title and the tiles
        Object* tiles = nullptr;
    };

    Object* clearIconTrf = nullptr;
    Object* expSection = nullptr;
    ui::Slider* userExpSlider = nullptr;
    ui::Text* userLevelTMP = nullptr;
    ui::Text* userExpTMP = nullptr;
    ui::Text* earnExpTMP = nullptr;
    RewardRow firstClearRow;
    RewardRow clearRow;
    RewardRow bonusRow;
    Object* practiceNote = nullptr;  // takes the place of all those after a stage that grants nothing

    Object* buttonSpace = nullptr;
    ui::Button* nextStageButton = nullptr;
    Object* adButton = nullptr;

    Object* levelUpPanel = nullptr;
    ui::Text* userNewlevelTMP = nullptr;
    Object* levelUpRewardRectTrf = nullptr;
    Object* continueBtn = nullptr;

    Routine GameClearCoro(bool isFirstClear, int oldUserLevel, int oldUserExp);
    void OnClickClearAdsButton();
    void OnClickContinueButton() { levelUpPanel->SetActive(false); }
    // The advertisement has been watched.
    void ResultStageClearRewardAds();

private:
    Routine SetUserLevelCoro(int earnExp, int oldUserLevel, int oldUserExp);
    void ShowExp(int level, float exp);
    Routine LevelUpCoro(int fromLevel, int toLevel);
    void SetRewardItemSlot(const std::vector<ItemData>& items, Object& row);
    void ShowRewardRow(const std::vector<ItemData>& items, const RewardRow& row);
    Routine RewardCoro();
    Routine BonusRewardCoro();

    std::vector<ItemSlot*> rewardItemSlotList;  // still to fly in
};

ui::Node ResultLayout(GameClearUIHandler& result);

}  // namespace gridhold
