// The monster screen. A deck is two places, either of which may be empty.
#pragma once

#include "lobby/collection/collection_screen.h"

namespace gridhold {

class MonsterBookHandler;
class MonsterInformation;

class MonsterUIHandler final : public CollectionScreen {
public:
    // Tells the player nothing.
    bool CanMonsterSummon(int summonCount) const { return HasRoomFor(summonCount); }
    // Gives it a tile and a place in the game state.
    void AddMonsterInventoryData(const MonsterInventoryData& monster);
    // Closes the information and starts a placement whose markers stand still, and which is no tutorial step.
    void OnClickUseMonster();
    // Takes the monster whose information is open out of the deck on screen.
    void ClearMonsterDeck();
    // In every group, after an evolution. Saves the decks.
    void RenameInDecks(const std::string& oldID, const std::string& newID);
    void OpenMonsterBook();

    static ui::Node Layout(MonsterUIHandler& screen);

    MonsterInformation* monInfo = nullptr;

private:
    Ledger Records() const override;
    std::vector<Collectible> Owned() const override;
    void Forget(const std::string& id) override;
    std::string NewDeck() const override;
    CollectionSlot& AddSlotComponent(Object& tile) const override;
    bool Accepts(const DeckSlot&, const Collectible&) const override { return true; }

    MonsterBookHandler* monBookUI = nullptr;
    Object* trainUI = nullptr;
};

}  // namespace gridhold
