// The hatch page of the monster screen: the player's eggs, and three nests in which they hatch in real time. An egg
// goes in from its information, or by a tap on an empty nest and then on the egg. A hatched monster is saved and in
// the inventory before its show begins.
#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "foundation/data/records.h"

namespace gridhold {

namespace ui {
class Image;
class Text;
}  // namespace ui
namespace theme {
class GradeBadge;
}

class MonsterEggSlot;
class MonsterHatchDirecting;
class MonsterHatchInformation;
class MonsterHatchSlot;
class MonsterUIHandler;

class MonsterHatchHandler : public Component {
public:
    enum class MonsterHatchUIState { Idle, ClickHatchSlot, ClickEggSlot };
    static constexpr int kNoSlot = -1;

    explicit MonsterHatchHandler(MonsterUIHandler* screen) : monUIHandler(screen) {}

    void LoadMonsterEggData();
    void LoadMonsterHatchData();

    // Whether the next egg tapped goes into the nest of `currentHatchSlotOrder`.
    void SetHatchMode(bool picking);
    void ChoiceEggSlot(MonsterEggSlot& eggSlot);
    void OpenHatchInfoPop(MonsterEggSlot& eggSlot);
    // The first empty nest, or kNoSlot.
    int CanEggHatch() const;

    // False, and nothing has changed, when the tables hold no monster for the egg.
    bool HatchMonster(int eggType);
    void CloseMonRewardPop();

    static ui::Node Layout(MonsterHatchHandler& page);

    MonsterUIHandler* monUIHandler;
    MonsterHatchUIState hatchUIState = MonsterHatchUIState::Idle;
    int currentHatchSlotOrder = kNoSlot;

private:
    ui::Node Nests();
    ui::Node EggShelf();
    ui::Node RewardWindow();

    void OnCreate() override;
    void OnEnable() override;
    bool GachaMonster();
    void OpenReward(const MonsterStatusData& row, int grade);
    Routine DirectingHatchMonsterCoro();

    std::vector<MonsterHatchSlot*> hatchSlotList;
    std::vector<MonsterEggSlot*> eggSlotList;
    int curEggType = -1;
    MonsterInventoryData summonMonsterData;
    Object* eggSlotParent = nullptr;
    Object* noEggsNote = nullptr;
    ui::Text* hintText = nullptr;

    // Among the lobby's windows.
    MonsterHatchInformation* monsterHatchInfoPop = nullptr;
    MonsterHatchDirecting* monHatchDirecting = nullptr;
    Object* rewardPop = nullptr;
    Object* monsterObjTrf = nullptr;
    Object* hatchMonObj = nullptr;
    Object* confettiParent = nullptr;
    ui::Image* rewardBg = nullptr;
    ui::Image* attIcon = nullptr;
    ui::Image* classBg = nullptr;
    ui::Text* classTMP = nullptr;
    ui::Text* monNameTMP = nullptr;
    theme::GradeBadge* gradeIcon = nullptr;
};

}  // namespace gridhold
