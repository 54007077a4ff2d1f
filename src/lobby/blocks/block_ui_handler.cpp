#include "lobby/blocks/block_ui_handler.h"

#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "lobby/collection/collection_slot.h"
#include "lobby/collection/deck_slot.h"

namespace gridhold {

bool BlockUIHandler::CanBlockSummon(int summonCount) const {
    if (HasRoomFor(summonCount)) return true;
    PopupManager::Instance()->Show1ButtonNotice(LanguageManager::GetString("notice"),
                                                LanguageManager::GetString("notice_blockInven_lack"));
    return false;
}

void BlockUIHandler::AddBlockInventoryData(const std::vector<BlockInventoryData>& blocks) {
    auto& records = GameManager::Instance()->blockInventoryData;
    for (const BlockInventoryData& block : blocks) {
        AddSlot(Collectible(records.emplace_back(std::make_shared<BlockInventoryData>(block))));
    }
    UpdateInventoryCount();
}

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

std::vector<Collectible> BlockUIHandler::Owned() const {
    const auto& records = GameManager::Instance()->blockInventoryData;
    return std::vector<Collectible>(records.begin(), records.end());
}

void BlockUIHandler::Forget(const std::string& id) {
    std::erase_if(DataManager::Instance()->myBlockData.userBlock,
                  [&](const auto& block) { return block.blockID == id; });
    std::erase_if(GameManager::Instance()->blockInventoryData, [&](const auto& block) { return block->blockID == id; });
}

std::string BlockUIHandler::NewDeck() const { return Records().decks.front(); }

CollectionSlot& BlockUIHandler::AddSlotComponent(Object& tile) const { return tile.Add<BlockSlot>(); }

bool BlockUIHandler::Accepts(const DeckSlot& place, const Collectible& chosen) const {
    const auto hasItsShape = [&chosen](const DeckSlot* slot) {
        return slot->data && slot->data.Number() == chosen.Number();
    };
    return hasItsShape(&place) || std::ranges::none_of(deckSlotList, hasItsShape);
}

}  // namespace gridhold
