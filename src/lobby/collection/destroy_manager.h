// The destroy popup. It lists copies of the tiles of whatever stands in no deck, and destroys those that the player
// chooses for rewards. In its selection mode it picks the resources of a grade-up instead, and destroys nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/node.h"
#include "lobby/collection/collection_screen.h"

namespace gridhold {

namespace ui {
class Dropdown;
class ScrollView;
}  // namespace ui

class SortManager;

class DestroyManager : public Component, public SlotChooser {
public:
    using Slots = std::vector<CollectionSlot*>;
    using ChoiceCallback = std::function<void(const Slots& chosen)>;

    bool CanSelect() const override;
    void Select(CollectionSlot& slot) override;
    void Deselect(CollectionSlot& slot) override;
    // Option 0 chooses nothing, and each further one takes in one more grade.
    void OnValueChagedSelectDropdown(int option);
    // Chooses every candidate up to that grade, and no other.
    void SelectByGrade(int grade);
    void DeselectAll();

    void OnClickDestroyButton();
    void OnClickChoiceButton();

    static ui::Node Layout(DestroyManager& popup);

protected:
    explicit DestroyManager(CollectionScreen* owner) : screen(owner) {}

    void OpenDestroy(const Slots& owned, const char* titleKey);
    // `onChoice` hears a confirmed choice of one to `count` tiles, which last only for that call.
    void OpenDestroyGradeMode(int count, const Slots& candidates, ChoiceCallback onChoice);
    void CloseDestroyPop();

    virtual ui::Node SortControl() const = 0;
    virtual void SaveCollection() const = 0;
    // What the chosen pay together.
    virtual std::vector<ItemData> TotalReward() const = 0;

    Slots selectSlotList;  // in the order chosen

private:
    void Open(CollectionScreen::UIState purpose, const Slots& candidates, const char* titleKey);
    bool IsDestroying() const { return screen->uiState == CollectionScreen::UIState::Destroy; }
    void OpenDestroyResult(const std::vector<ItemData>& rewards);
    void UpdateCount();

    CollectionScreen* screen;
    Slots slotList;
    int maxChoiceCount = 0;
    ChoiceCallback onChoice_;

    ui::Text* titleTMP = nullptr;
    ui::Text* countTMP = nullptr;
    ui::Text* hintTMP = nullptr;
    ui::Dropdown* selectDropdown = nullptr;
    ui::ScrollView* scrollView = nullptr;
    SortManager* sortMgr = nullptr;
    Object* slotParent = nullptr;
    Object* emptyNote = nullptr;
    Object* destroyBtn = nullptr;
    Object* choiceBtn = nullptr;
};

class BlockDestroyManager final : public DestroyManager {
public:
    static constexpr const char* kName = "Pop_BlockDestroy";

    explicit BlockDestroyManager(CollectionScreen* blockUiHandler) : DestroyManager(blockUiHandler) {}

    void OpenBlockDestroy(const Slots& owned) { OpenDestroy(owned, "ui_destroy_block"); }
    void OpenBlockDestroyGradeMode(int count, const Slots& candidates, ChoiceCallback onChoice) {
        OpenDestroyGradeMode(count, candidates, std::move(onChoice));
    }
    void CloseBlockDestroyPop() { CloseDestroyPop(); }

    bool CanSelectGradeResourceBlock() const { return CanSelect(); }
    void SelectDestroyBlock(CollectionSlot& slot) { Select(slot); }
    void DeselectDestroyBlock(CollectionSlot& slot) { Deselect(slot); }
    void SelectBlockSlotList(int option) { OnValueChagedSelectDropdown(option); }
    void DeselectBlockSlotList() { DeselectAll(); }

    // Rolls the rewards of the chosen, in the order chosen, and merges them by item.
    std::vector<ItemData> SetTotalBlockDestroyReward() const;

private:
    ui::Node SortControl() const override;
    void SaveCollection() const override;
    std::vector<ItemData> TotalReward() const override { return SetTotalBlockDestroyReward(); }
};

class MonsterDestroyManager final : public DestroyManager {
public:
    static constexpr const char* kName = "Pop_MonsterDestroy";

    explicit MonsterDestroyManager(CollectionScreen* monUIHandler) : DestroyManager(monUIHandler) {}

    void OpenMonsterDestroy(const Slots& owned) { OpenDestroy(owned, "ui_destroy_monster"); }
    void OpenMonsterDestroyGradeMode(int count, const Slots& candidates, ChoiceCallback onChoice) {
        OpenDestroyGradeMode(count, candidates, std::move(onChoice));
    }
    void CloseMonsterDestroyPop() { CloseDestroyPop(); }

    bool CanSelectGradeResourceMonster() const { return CanSelect(); }
    void SelectDestroyMonster(CollectionSlot& slot) { Select(slot); }
    void DeselectDestroyMonster(CollectionSlot& slot) { Deselect(slot); }
    void SelectMonsterSlot(int option) { OnValueChagedSelectDropdown(option); }
    void DeselectMonsterSlot() { DeselectAll(); }

    // Rolls the rewards of the chosen, in the order chosen, and merges them by item.
    std::vector<ItemData> SetTotalMonsterDestroyReward() const;

private:
    ui::Node SortControl() const override;
    void SaveCollection() const override;
    std::vector<ItemData> TotalReward() const override { return SetTotalMonsterDestroyReward(); }
};

}  // namespace gridhold
