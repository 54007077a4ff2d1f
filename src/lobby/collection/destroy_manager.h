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

class DestroyManager : public Component, public SlotChooser {
public:
    using Slots = std::vector<CollectionSlot*>;
    using ChoiceCallback = std::function<void(const Slots& chosen)>;

    // The lobby's popup of that name.
    static DestroyManager& Load(const char* name);

    void OpenDestroy(const Slots& owned);
    // `onChoice` hears a confirmed choice of one to `count` tiles, which last only for that call.
    void OpenDestroyGradeMode(int count, const Slots& candidates, ChoiceCallback onChoice);
    void CloseDestroyPop();

    bool CanSelect() const override;
    void Select(CollectionSlot& slot) override;
    void Deselect(CollectionSlot& slot) override;
    // Option 0 chooses nothing, and each further one takes in one more grade.
    void OnValueChagedSelectDropdown(int option);

    void OnClickDestroyButton();
    void OnClickChoiceButton();

    static ui::Node Layout(DestroyManager& popup);

protected:
    explicit DestroyManager(CollectionScreen* owner) : screen(owner) {}

    virtual const char* TitleKey() const = 0;
    virtual ui::Node SortControl() const = 0;
    virtual void SaveCollection() const = 0;
    virtual std::vector<ItemData> RewardsOf(const Collectible& destroyed) const = 0;

private:
    void Open(CollectionScreen::UIState purpose, const Slots& candidates, const char* titleKey);
    bool IsDestroying() const { return screen->uiState == CollectionScreen::UIState::Destroy; }
    void OpenDestroyResult(const std::vector<ItemData>& rewards);
    void UpdateCount();

    CollectionScreen* screen;
    Slots slotList;
    Slots selectSlotList;  // in the order chosen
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

private:
    const char* TitleKey() const override { return "ui_destroy_block"; }
    ui::Node SortControl() const override;
    void SaveCollection() const override;
    std::vector<ItemData> RewardsOf(const Collectible& destroyed) const override;
};

class MonsterDestroyManager final : public DestroyManager {
public:
    static constexpr const char* kName = "Pop_MonsterDestroy";

    explicit MonsterDestroyManager(CollectionScreen* monUIHandler) : DestroyManager(monUIHandler) {}

private:
    const char* TitleKey() const override { return "ui_destroy_monster"; }
    ui::Node SortControl() const override;
    void SaveCollection() const override;
    std::vector<ItemData> RewardsOf(const Collectible& destroyed) const override;
};

}  // namespace gridhold
