// The training grounds: missions that ask for monsters of given attributes. The player picks a team for one, and
// training then closes it. Nothing is spent, granted or saved.
#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "foundation/data/configs.h"
#include "lobby/collection/collectible.h"

namespace gridhold {

namespace ui {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace ui

class MonsterTrainHandler;

// A candidate, or one of the team's places.
class MonsterTrainSlot : public Component {
public:
    enum class TrainSlotType { Select, Inventory };

    // An empty collectible leaves the outline of a place.
    void SetTrainSlot(Collectible monster);
    void SetChoice(bool chosen);

    static ui::Node Layout(MonsterTrainSlot& slot, MonsterTrainHandler& handler, TrainSlotType type);

    Collectible data;

private:
    theme::GradeCard* card_ = nullptr;
};

class MonsterTrainHandler : public Component {
public:
    static constexpr int maxSelectMonsterCnt = 3;

    void OpenDetailPop(int order);
    void CloseDetailPop();
    void OnClickTrainButton() { CloseDetailPop(); }
    // Picks the monster if its attribute is still demanded, or takes the pick back.
    void OnClickSlot(const MonsterTrainSlot& slot);
    void OpenRewardPop(int missionNum);
    void CloseRewardPop();

    static ui::Node Layout(MonsterTrainHandler& train);

    std::vector<MonsterMissionData> missionData;
    // What is still demanded, an entry for each monster.
    std::vector<int> needAttList;
    int currentMission = -1;

private:
    static ui::Node MissionRow(MonsterTrainHandler& train, int order);
    static ui::Node DetailWindow(MonsterTrainHandler& train);
    static ui::Node RewardWindow(MonsterTrainHandler& train);

    void AddCandidate(Collectible monster);
    void ShowTeam();

    std::vector<Collectible> team_;
    std::vector<MonsterTrainSlot*> selectSlotList;
    std::vector<ui::Image*> demandIcons;  // one on each place
    std::vector<MonsterTrainSlot*> slotList;
    std::vector<MonsterTrainSlot*> emptySlot;
    Object* detailPanel = nullptr;
    ui::Text* detailNameText = nullptr;
    ui::Text* needMonText = nullptr;
    Object* noCandidates = nullptr;
    Object* slotParent = nullptr;
    ui::ScrollView* trainScrollRect = nullptr;
    ui::Button* trainBtn = nullptr;
    Object* rewardPanel = nullptr;
    std::vector<Object*> rewardItemSlot;
};

}  // namespace gridhold
