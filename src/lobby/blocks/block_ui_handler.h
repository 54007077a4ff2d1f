// The block screen. A deck is four blocks, no two of one shape.
#pragma once

#include "lobby/collection/collection_screen.h"

namespace gridhold {

class BlockInformation;

class BlockUIHandler final : public CollectionScreen {
public:
    // Tells the player when there is no room.
    bool CanBlockSummon(int summonCount) const;
    // Gives each a tile and a place in the game state.
    void AddBlockInventoryData(const std::vector<BlockInventoryData>& blocks);

    static ui::Node Layout(BlockUIHandler& screen);

    BlockInformation* blockInfo = nullptr;

private:
    Ledger Records() const override;
    std::vector<Collectible> Owned() const override;
    void Forget(const std::string& id) override;
    std::string NewDeck() const override;
    CollectionSlot& AddSlotComponent(Object& tile) const override;
    bool Accepts(const DeckSlot& place, const Collectible& chosen) const override;
};

}  // namespace gridhold
