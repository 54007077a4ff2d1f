#include "lobby/monsters/monster_ui_handler.h"

#include "foundation/data/list_text.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "lobby/collection/collection_slot.h"
#include "lobby/collection/deck_slot.h"
#include "lobby/collection/unit_information.h"
#include "lobby/monsters/monster_book_handler.h"

namespace gridhold {

void MonsterUIHandler::AddMonsterInventoryData(const MonsterInventoryData& monster) {
    auto& records = GameManager::Instance()->monsterInventoryData;
    AddSlot(Collectible(records.emplace_back(std::make_shared<MonsterInventoryData>(monster))));
    UpdateInventoryCount();
}

void MonsterUIHandler::OnClickUseMonster() {
    info->CloseInfo();
    if (!LiftChosen()) return;
    for (DeckSlot* place : deckSlotList) place->StopMarker();
}

void MonsterUIHandler::ClearMonsterDeck() {
    const DeckSlot* place = choiceSlot ? FindUpdateDeckSlot(choiceSlot->data.ID()) : nullptr;
    if (place) SetDeckPlace(place->order, kEmptyPlace);
    choiceSlot = nullptr;
}

void MonsterUIHandler::RenameInDecks(const std::string& oldID, const std::string& newID) {
    for (std::string& deck : Records().decks) {
        std::vector<std::string> ids = SplitList(deck);
        std::ranges::replace(ids, oldID, newID);
        deck = JoinList(ids);
    }
    isDeckChange = true;
    SaveChangedDecks();
}

void MonsterUIHandler::OpenMonsterBook() {
    monBookUI->Owner().SetActive(true);
    monBookUI->OpenMonsterCollection();
}

CollectionScreen::Ledger MonsterUIHandler::Records() const {
    DataManager& store = *DataManager::Instance();
    return {.decks = store.myMonsterData.userDeckMonster,
            .groupCount = store.myPlayData.monsterDeckGroupCount,
            .capacity = store.myPlayData.maxMonsterInventoryCount,
            .stageGroup = GameManager::Instance()->curMyMonDeckGroup,
            .saveDecks = &DataManager::SaveMonsterDeck,
            .saveGroupCount = &DataManager::SaveUserMonsterDeckCount,
            .saveCapacity = &DataManager::SaveUserMonsterInventory,
            .newGroupNotice = "notice_monDeck_expand"};
}

// A monster with no picture stays owned, but is neither shown nor counted.
std::vector<Collectible> MonsterUIHandler::Owned() const {
    const GameManager& game = *GameManager::Instance();
    std::vector<Collectible> shown;
    for (const auto& record : game.monsterInventoryData) {
        if (!game.monsterConfig.GetMonsterSprite(record->monsterStatusData.index).empty()) shown.emplace_back(record);
    }
    return shown;
}

void MonsterUIHandler::Forget(const std::string& id) {
    std::erase_if(DataManager::Instance()->myMonsterData.userMonster,
                  [&](const auto& monster) { return monster.userMonID == id; });
    std::erase_if(GameManager::Instance()->monsterInventoryData,
                  [&](const auto& monster) { return monster->userMonID == id; });
}

std::string MonsterUIHandler::NewDeck() const {
    return JoinList(std::vector<std::string>(CONSTANTS::monsterDeckCount, kEmptyPlace));
}

CollectionSlot& MonsterUIHandler::AddSlotComponent(Object& tile) const { return tile.Add<MonsterSlot>(); }

}  // namespace gridhold
