// What the block and monster screens have in common: the inventory, the deck groups and their editing, and two
// sub-pages.
//
// Deck edits are saved when the screen hides, and sooner with any change that would leave the stored decks naming
// something that is gone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/node.h"
#include "lobby/collection/collectible.h"

namespace gridhold {

namespace ui {
class Text;
}  // namespace ui

class CollectionSlot;
class DataManager;
class DeckGroup;
class DeckSlot;
class TapUI;
class UnitInformation;
struct CollectionLook;

// Whoever has the player choose tiles. A tile flips its own frame before it reports.
class SlotChooser {
public:
    virtual bool CanSelect() const = 0;
    virtual void Select(CollectionSlot& slot) = 0;
    virtual void Deselect(CollectionSlot& slot) = 0;

protected:
    ~SlotChooser() = default;
};

class CollectionScreen : public Component {
public:
    enum class UIState { Idle, Destroy, GradeUp };
    enum Page : int { kDeckPage, kDrawPage };  // The second is where new ones come from: the summon or the hatch.

    // ---- The inventory

    bool HasRoomFor(int count) const;
    // Null when nothing of that id has a tile.
    CollectionSlot* FindSlot(std::string_view id) const;
    // Takes it out of the grid, the game state and the stored collection. Saving the collection is the caller's.
    virtual void DestroyInventory(const std::string& id) = 0;
    void UpdateInventoryCount();
    void OnClickInventoryPlusButton();
    // A tile that belongs to this screen but not to its list: for the popups that choose among copies.
    virtual CollectionSlot& MakeSlot(Collectible shown, Object& parent, int order) = 0;
    // Redraws its tile and its deck place after a change of the record.
    void UpdateSlots(const Collectible& changed);

    // ---- Choosing: until EndChoice, taps on tiles go to the chooser.

    void BeginChoice(UIState purpose, SlotChooser& slotChooser);
    void EndChoice();

    // ---- Decks

    // In any group, on screen or not.
    bool IsInAnyDeck(std::string_view id);

    void OnClickDeckGroupPlusButton();
    // Null when the deck on screen does not hold it.
    DeckSlot* FindUpdateDeckSlot(std::string_view id) const;
    void OpenInformation(CollectionSlot& slot);
    void OpenDeckInformation(std::string_view id);
    // The two ends of a placement: the lifted tile goes into a place, or back into the grid.
    void ChangeDeckSlot(DeckSlot& place);
    void CancelPlacement();

    // ---- The frame

    void TapClick(int n);
    void OnClickInfoButton();

    Signal<> placementBegan;
    Signal<> placed;

    UIState uiState = UIState::Idle;
    SlotChooser* chooser = nullptr;
    std::vector<CollectionSlot*> slotList;
    std::vector<DeckSlot*> deckSlotList;
    Handle<CollectionSlot> choiceSlot;
    int deckGroup = 1;
    int tapIndex = kDeckPage;
    bool isDeckChange = false;

    UnitInformation* info = nullptr;
    Object* closeButton = nullptr;
    Object* cancelButton = nullptr;
    Object* deckRow = nullptr;
    Object* changeSlotTrf = nullptr;

protected:
    // Where one kind keeps its numbers, and how they are saved.
    struct Ledger {
        std::vector<std::string>& decks;
        int& groupCount;
        int& capacity;
        int& stageGroup;  // the group that the stages use
        void (DataManager::*saveDecks)();
        void (DataManager::*saveGroupCount)();
        void (DataManager::*saveCapacity)();
        const char* newGroupNotice;
    };

    virtual Ledger Records() const = 0;
    // What the group buttons and the purchase of a group do.
    virtual void OnGroupTab(int groupIndex) = 0;
    virtual void OnGroupBought() = 0;

    // Makes the group buttons, and chooses the group that the stages use.
    void LoadDeckGroupData();
    void ChangeGroup(int groupIndex);
    // Takes the price, and saves the new group with it.
    void AddDeckGroup(std::string deck);
    void ShowDeck();

    // A tile at the end of the grid.
    void AddSlot(Collectible shown);
    void RemoveSlot(std::string_view id);

    // Begins a placement of the tile whose information was opened last. Every place may receive it, or `only` alone.
    // False when there is nothing to place.
    bool LiftChosen(const DeckSlot* only = nullptr);
    // Does nothing while the tutorial runs.
    static void CloseTab();
    // Writes the id into the deck string on screen, and shows the result.
    void SetDeckPlace(int order, const std::string& id);
    void SaveChangedDecks();

    static ui::Node Layout(CollectionScreen& screen, const CollectionLook& look);

private:
    static ui::Node Banner(CollectionScreen& screen, const CollectionLook& look);
    static ui::Node DeckPanel(CollectionScreen& screen, const CollectionLook& look);
    static ui::Node Inventory(CollectionScreen& screen, const CollectionLook& look);
    static ui::Node PlacementArea(CollectionScreen& screen, const CollectionLook& look);

    void OnDisable() override;
    void AddDeckGroupUI();

    void ExpandInventory();
    void ShowPlacementArea(bool shown);
    void ShowPage(int n);

    // By Page: holders between the banner and the tab bar.
    std::vector<Object*> popArr;
    TapUI* tapUI = nullptr;
    std::vector<DeckGroup*> deckGroups;
    Object* deckGroupTrf = nullptr;
    Object* deckGroupPlusBtn = nullptr;
    Object* inventory = nullptr;
    Object* slotParent = nullptr;
    Object* invenPlusBtn = nullptr;
    ui::Text* inventroyCntTMP = nullptr;
    Object* changeDeckPanel = nullptr;
};

}  // namespace gridhold
