/*
 * Fills in for blocks what the shared collection screen leaves open: Records hands it the block
 * decks, counts and save functions, and MakeSlot its tiles. A block lives in the game state as a
 * shared record, which its tile holds as well, so both show the same values. The stored collection
 * is a separate list in the DataManager, so removing a block has to clear both.
 */
#include "lobby/blocks/block_ui_handler.h"

#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/buttons.h"
#include "lobby/collection/collection_slot.h"
#include "lobby/collection/deck_slot.h"
#include "lobby/collection/destroy_manager.h"
#include "lobby/collection/sort_manager.h"
#include "lobby/shell/lobby_ui_manager.h"

namespace gridhold {

// The groups come first because ShowDeck reads the chosen group. The tiles have to exist before
// the sorter and ShowDeck, which both work on slotList.
void BlockUIHandler::InitializeBlockUI() {
    LoadDeckGroupData();
    SetTestBlockData();
    SetUserDeckBlockData();
    blockSortMgr->SetBlockSortManager(slotList);
    blockSortMgr->SortBlockSlot();
    UpdateInventoryCount();
}

void BlockUIHandler::SetTestBlockData() {
    for (const auto& record : GameManager::Instance()->blockInventoryData) AddSlot(Collectible(record));
}

CollectionSlot& BlockUIHandler::MakeSlot(Collectible shown, Object& parent, int order) {
    auto& slot = ui::Build(parent, CollectionSlot::Layout()).Add<BlockSlot>();
    slot.SetBlockSlot(std::move(shown), *this, order);
    return slot;
}

bool BlockUIHandler::CanBlockSummon(int summonCount) const {
    if (HasRoomFor(summonCount)) return true;
    PopupManager::Instance()->Show1ButtonNotice(LanguageManager::GetString("notice"),
                                                LanguageManager::GetString("notice_blockInven_lack"));
    return false;
}

void BlockUIHandler::AddBlockInventoryData(const std::vector<BlockInventoryData>& blocks) {
    auto& records = GameManager::Instance()->blockInventoryData;
    // Each block is copied once into a new shared record, which tile and game state then share.
    // Room is not checked here, so CanBlockSummon has to be asked first, and myBlockData is left
    // as it is.
    for (const BlockInventoryData& block : blocks) {
        AddSlot(Collectible(records.emplace_back(std::make_shared<BlockInventoryData>(block))));
    }
    UpdateInventoryCount();
}

// Clears tile, stored collection and game state by id in turn. An id that none of them holds
// changes nothing.
void BlockUIHandler::DestroyInventoryBlock(const std::string& blockID) {
    RemoveSlot(blockID);
    std::erase_if(DataManager::Instance()->myBlockData.userBlock,
                  [&](const auto& block) { return block.blockID == blockID; });
    std::erase_if(GameManager::Instance()->blockInventoryData,
                  [&](const auto& block) { return block->blockID == blockID; });
}

void BlockUIHandler::OnClickBlockDestroyButton() {
    LobbyUIManager::PopUp<BlockDestroyManager>().OpenBlockDestroy(slotList);
}

void BlockUIHandler::ClickBlockGroupTab(int groupIndex) {
    theme::PlayClick();
    ChangeGroup(groupIndex);
}

void BlockUIHandler::AddBlockDeckGroup() { AddDeckGroup(Records().decks.front()); }

void BlockUIHandler::UseBlock(int shapeID) {
    // A second block of one shape may enter the deck only by replacing the first, so that place
    // alone is passed on. Without one, null offers all places.
    const auto sameShape = std::ranges::find_if(
        deckSlotList, [shapeID](const DeckSlot* place) { return place->data && place->data.Number() == shapeID; });
    if (LiftChosen(sameShape == deckSlotList.end() ? nullptr : *sameShape)) placementBegan.Emit();
}

// The counts, the capacity and the decks are references to the live data, so a change through the
// Ledger changes the player's own values.
CollectionScreen::Ledger BlockUIHandler::Records() const {
    DataManager& store = *DataManager::Instance();
    return {.decks = store.myBlockData.userDeckBlock,
            .groupCount = store.myPlayData.blockDeckGroupCount,
            .capacity = store.myPlayData.maxBlockInventoryCount,
            .stageGroup = GameManager::Instance()->curMyBlkDeckGroup,
            .saveDecks = &DataManager::SaveBlockDeck,
            .saveGroupCount = &DataManager::SaveUserBlockDeckCount,
            .saveCapacity = &DataManager::SaveUserBlockInventory,
            .newGroupNotice = "notice_blockDeck_expand"};
}

}  // namespace gridhold
