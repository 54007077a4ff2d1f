// The grade-up popup. A block or monster at the highest level of its grade rises to the next, for grade-up items and
// for others of the same grade, which the player picks in the destroy popup and which are used up.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "lobby/collection/collectible.h"

namespace gridhold {

namespace ui {
class Button;
}

class CollectionSlot;
class Requirement;
class StatChange;
class UnitInformation;

class GradeHandler : public Component {
public:
    // By the current grade.
    static constexpr std::array needUpGradeItemCount{10, 50, 250, 500, 1000};
    static constexpr std::array needResourceCount{0, 1, 2, 3, 4};

    // For one below the highest grade.
    void OpenGradeUpPop(Collectible shown);
    void CloseGradeUpPop();

    bool CheckCanGradeUp() const;
    void OnClickUpgradeButton();

    // A hidden window that fills its parent, named "GradeUpPop".
    static ui::Node Layout(GradeHandler& popup);

protected:
    struct Kind {
        int gradeItemId;
        const char* resourceIcon;
    };

    GradeHandler(UnitInformation* information, Kind kind) : info(information), kind_(kind) {}

    using Slots = std::vector<CollectionSlot*>;

    virtual void OpenChoiceResource() = 0;
    // Drops the earlier choice, and gives the tiles to choose among.
    Slots BeginChoice();
    int NeededResources() const { return needResourceCount[curData.GradeNum()]; }
    void ChoiceResoure(const Slots& chosen);
    // Saving the collection is the caller's.
    void DestroyResources();

    // Fills the next card and the table from `curData`.
    virtual void ShowNextGrade(int nextGrade) = 0;
    template <class Status>
    void ShowChanges(const Status& current, const Status& next);

    Collectible curData;
    theme::GradeCard* nextCard = nullptr;
    StatChange* atkRangeRow = nullptr;

private:
    void ShowRequirements();

    UnitInformation* info;
    Kind kind_;
    int itemCount = 0;
    std::vector<std::string> resourceList;

    theme::GradeCard* curCard = nullptr;
    StatChange* maxLevelRow = nullptr;
    StatChange* mpRow = nullptr;
    StatChange* criticalRow = nullptr;
    StatChange* avoidanceRow = nullptr;
    StatChange* atkSpeedRow = nullptr;
    Requirement* needLevel = nullptr;
    Requirement* needItems = nullptr;
    Requirement* needResources = nullptr;
    ui::Button* upgradeBtn = nullptr;
};

class BlockGradeHandler final : public GradeHandler {
public:
    static constexpr int blockGradeItemId = ItemId::kBlockGradeUp;

    explicit BlockGradeHandler(UnitInformation* blockInfo);

    void OpenChoiceResourceBlock();
    void ChoiceResoureBlock(const Slots& chosen) { ChoiceResoure(chosen); }
    void DestroyResourceBlock() { DestroyResources(); }

private:
    void OpenChoiceResource() override { OpenChoiceResourceBlock(); }
    void ShowNextGrade(int nextGrade) override;
};

class MonsterGradeHandler final : public GradeHandler {
public:
    static constexpr int monsterGradeItemId = ItemId::kNormalTicket;

    explicit MonsterGradeHandler(UnitInformation* monInfo);

    void OpenChoiceResourceMonster();
    void ChoiceResoureMonster(const Slots& chosen) { ChoiceResoure(chosen); }
    void DestroyResourceMonster() { DestroyResources(); }

private:
    void OpenChoiceResource() override { OpenChoiceResourceMonster(); }
    void ShowNextGrade(int nextGrade) override;
};

}  // namespace gridhold
