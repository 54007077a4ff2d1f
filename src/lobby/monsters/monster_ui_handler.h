// The monster screen. A deck is two places, either of which may be empty.
#pragma once

#include "lobby/collection/collection_screen.h"

namespace gridhold {

class MonsterBookHandler;
class MonsterInformation;
class MonsterSortManager;

class MonsterUIHandler final : public CollectionScreen {
public:
    using MonsterUIState = UIState;

    // Once, when the game state exists: makes the group buttons and the tiles.
    void InitializeMonsterUI();
    void OnClickCloseMonUIButton() { CloseTab(); }
    void OpenMonsterBook();

    // Tells the player nothing.
    bool CanMonsterSummon(int summonCount) const { return HasRoomFor(summonCount); }
    // Gives it a tile and a place in the game state.
    void AddMonsterInventoryData(const MonsterInventoryData& monster);
    void DestroyInventoryMonster(const std::string& monID);
    void OnClickMonsterDestroyButton();

    void OpenMonsterInformation(CollectionSlot& slot) { OpenInformation(slot); }
    void OnClickMonsterInventorySlot(CollectionSlot& slot) { OpenMonsterInformation(slot); }
    void OnClickMonsterDeckSlot(std::string_view monID) { OpenDeckInformation(monID); }

    void ClickMonsterGroupTab(int groupIndex);
    // An empty group.
    void AddMonsterDeckGroup();
    // Begins a placement.
    void UseMonster();
    // Closes the information and begins a placement whose markers stand still, and which is no tutorial step.
    void OnClickUseMonster();
    void SettingMonsterDeck(int order) { ChangeDeckSlot(*deckSlotList[order]); }
    void OnCancelUseMonster() { CancelPlacement(); }
    // Takes the monster whose information is open out of the deck on screen.
    void ClearMonsterDeck();
    // In every group, after an evolution. Saves the decks.
    void RenameInDecks(const std::string& oldID, const std::string& newID);

    void DestroyInventory(const std::string& id) override { DestroyInventoryMonster(id); }
    CollectionSlot& MakeSlot(Collectible shown, Object& parent, int order) override;

    static ui::Node Layout(MonsterUIHandler& screen);

    MonsterInformation* monInfo = nullptr;

private:
    Ledger Records() const override;
    void OnGroupTab(int groupIndex) override { ClickMonsterGroupTab(groupIndex); }
    void OnGroupBought() override { AddMonsterDeckGroup(); }

    void SetUserMonsterData();
    void SetUserDeckMonsterData() { ShowDeck(); }
    void SettingMonsterDeckData(int order, const std::string& monID) { SetDeckPlace(order, monID); }

    MonsterSortManager* monSortMgr = nullptr;
    MonsterBookHandler* monBookUI = nullptr;
    Object* trainUI = nullptr;
};

}  // namespace gridhold
