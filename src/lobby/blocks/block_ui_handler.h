// The block screen. A deck is four blocks, no two of one shape.
#pragma once

#include "lobby/collection/collection_screen.h"

namespace gridhold {

class BlockInformation;
class BlockSortManager;

class BlockUIHandler final : public CollectionScreen {
public:
    using BlockUIState = UIState;

    // Once, when the game state exists: makes the group buttons and the tiles.
    void InitializeBlockUI();
    void CloseBlockUI() { CloseTab(); }

    // Tells the player when there is no room.
    bool CanBlockSummon(int summonCount) const;
    // Gives each a tile and a place in the game state.
    void AddBlockInventoryData(const std::vector<BlockInventoryData>& blocks);
    void DestroyInventoryBlock(const std::string& blockID);
    void OnClickBlockDestroyButton();

    void OpenBlockInformation(CollectionSlot& slot) { OpenInformation(slot); }
    void OnClickBlockInventorySlot(CollectionSlot& slot) { OpenBlockInformation(slot); }
    void OnClickBlockDeckSlot(std::string_view blockID) { OpenDeckInformation(blockID); }

    void ClickBlockGroupTab(int groupIndex);
    // A copy of the first group.
    void AddBlockDeckGroup();
    // Begins a placement. A deck that holds the shape already offers only that place.
    void UseBlock(int shapeID);
    void OnCancelUseBlock() { CancelPlacement(); }

    void DestroyInventory(const std::string& id) override { DestroyInventoryBlock(id); }
    CollectionSlot& MakeSlot(Collectible shown, Object& parent, int order) override;

    static ui::Node Layout(BlockUIHandler& screen);

    BlockInformation* blockInfo = nullptr;

private:
    Ledger Records() const override;
    void OnGroupTab(int groupIndex) override { ClickBlockGroupTab(groupIndex); }
    void OnGroupBought() override { AddBlockDeckGroup(); }

    void SetTestBlockData();
    void SetUserDeckBlockData() { ShowDeck(); }

    BlockSortManager* blockSortMgr = nullptr;
};

}  // namespace gridhold
