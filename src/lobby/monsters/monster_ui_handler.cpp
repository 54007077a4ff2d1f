/*
 * Supplies the monster side of a collection screen whose slot, deck and placement handling is
 * inherited from CollectionScreen. Records() tells the base class which stored fields and save
 * functions belong to monsters, and MakeSlot gives it monster tiles. The methods here mostly adapt
 * clicks and inventory changes to the inherited calls. Monsters are held both by DataManager and
 * by GameManager, so removing one has to reach both.
 */
#include "lobby/monsters/monster_ui_handler.h"

#include "foundation/data/content.h"
#include "foundation/data/list_text.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/buttons.h"
#include "lobby/collection/collection_slot.h"
#include "lobby/collection/deck_slot.h"
#include "lobby/collection/destroy_manager.h"
#include "lobby/collection/sort_manager.h"
#include "lobby/monsters/monster_book_handler.h"
#include "lobby/monsters/monster_information.h"
#include "lobby/shell/lobby_ui_manager.h"

namespace gridhold {

// The tiles must exist before the sort manager is given slotList and sorts it, and the groups are
// loaded before a deck is shown.
void MonsterUIHandler::InitializeMonsterUI() {
    LoadDeckGroupData();
    SetUserMonsterData();
    SetUserDeckMonsterData();
    monSortMgr->SetMonsterSortManager(slotList);
    monSortMgr->SortMonsterSlot();
    UpdateInventoryCount();
}

// A monster with no picture stays owned, but is neither shown nor counted.
void MonsterUIHandler::SetUserMonsterData() {
    for (const auto& record : GameManager::Instance()->monsterInventoryData) {
        if (!Content().monsterConfig.GetMonsterSprite(record->monsterStatusData.index).empty())
            AddSlot(Collectible(record));
    }
}

// Builds the common slot layout and puts a MonsterSlot component on it, which the caller sees only
// as a CollectionSlot.
CollectionSlot& MonsterUIHandler::MakeSlot(Collectible shown, Object& parent, int order) {
    auto& slot = ui::Build(parent, CollectionSlot::Layout()).Add<MonsterSlot>();
    slot.SetMonsterSlot(std::move(shown), *this, order);
    return slot;
}

void MonsterUIHandler::AddMonsterInventoryData(const MonsterInventoryData& monster) {
    auto& records = GameManager::Instance()->monsterInventoryData;
    // The monster is copied once into a shared record, and the tile is made from that same record,
    // so tile and inventory do not hold separate copies.
    AddSlot(Collectible(records.emplace_back(std::make_shared<MonsterInventoryData>(monster))));
    UpdateInventoryCount();
}

// Drops the tile first, then the entry in each of the two lists. An id that neither list holds
// erases nothing from them.
void MonsterUIHandler::DestroyInventoryMonster(const std::string& monID) {
    RemoveSlot(monID);
    std::erase_if(DataManager::Instance()->myMonsterData.userMonster,
                  [&](const auto& monster) { return monster.userMonID == monID; });
    std::erase_if(GameManager::Instance()->monsterInventoryData,
                  [&](const auto& monster) { return monster->userMonID == monID; });
}

void MonsterUIHandler::OnClickMonsterDestroyButton() {
    LobbyUIManager::PopUp<MonsterDestroyManager>().OpenMonsterDestroy(slotList);
}

void MonsterUIHandler::ClickMonsterGroupTab(int groupIndex) {
    // Compared before ChangeGroup, while deckGroup is still the old group; a tap on the open tab
    // makes no click sound.
    if (groupIndex != deckGroup) theme::PlayClick();
    ChangeGroup(groupIndex);
}

void MonsterUIHandler::AddMonsterDeckGroup() {
    // A deck is stored as one joined text, so an empty group is a list of monsterDeckCount empty
    // places, not an empty text.
    AddDeckGroup(JoinList(std::vector<std::string>(CONSTANTS::monsterDeckCount, kEmptyPlace)));
}

// Announces the placement through placementBegan, whereas OnClickUseMonster emits nothing and
// turns on the pick icons itself.
void MonsterUIHandler::UseMonster() {
    if (LiftChosen()) placementBegan.Emit();
}

void MonsterUIHandler::OnClickUseMonster() {
    monInfo->CloseMonsterInfo();
    // By now the information is closed, and it stays closed even when nothing could be lifted.
    if (!LiftChosen()) return;
    for (DeckSlot* place : deckSlotList) place->OnOffPickIcon(true);
}

void MonsterUIHandler::ClearMonsterDeck() {
    // There is no place when nothing is chosen or when the monster is not in the deck; then no
    // deck is written, but the choice is dropped all the same.
    const DeckSlot* place = choiceSlot ? FindUpdateDeckSlot(choiceSlot->data.ID()) : nullptr;
    if (place) SettingMonsterDeckData(place->order, kEmptyPlace);
    choiceSlot = nullptr;
}

void MonsterUIHandler::RenameInDecks(const std::string& oldID, const std::string& newID) {
    for (std::string& deck : Records().decks) {
        // Splitting first means that whole ids are compared: renaming 1 to 5 in a deck of 1 and 12
        // gives 5 and 12.
        std::vector<std::string> ids = SplitList(deck);
        std::ranges::replace(ids, oldID, newID);
        deck = JoinList(ids);
    }
    // The texts were edited directly, not through SetDeckPlace, so the change is flagged by hand
    // before saving. The flag is set even if no deck held the old id.
    isDeckChange = true;
    SaveChangedDecks();
}

void MonsterUIHandler::OpenMonsterBook() {
    monBookUI->Owner().SetActive(true);
    monBookUI->OpenMonsterCollection();
}

// Nothing is saved here: the save functions are only handed over. Decks, group count and capacity
// come from DataManager, but the stage's group comes from GameManager.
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

}  // namespace gridhold
