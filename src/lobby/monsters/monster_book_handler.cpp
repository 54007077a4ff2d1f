/*
 * Keeps the book's entries in step with what the player has collected. The first opening makes one
 * entry for each row of the monster table, and later ones reuse them. Each opening then lifts the
 * shadow from collected monsters, recounts the progress and rewrites the names if the language has
 * changed.
 */
#include "lobby/monsters/monster_book_handler.h"

#include "foundation/data/content.h"
#include "foundation/store/data_manager.h"
#include "foundation/widgets/widgets.h"
#include "lobby/collection/collectible.h"

namespace gridhold {

// Keeps a copy of the row, for the name and for matching against the collection. The name itself
// is left to SetMonsterName, since it depends on the language.
void MonsterBookSlot::SetMonsterBookSlot(const MonsterStatusData& row) {
    const GameContent& content = Content();
    monData = row;
    Owner().name = fmt::format("Entry{}", row.index);
    slotFrame->SetPicture(content.uiConfig.slotBg[row.classNum + theme::kFirstClassTone]);
    attIcon->SetPicture(content.uiConfig.attIcon[row.attNum]);
    monImage->SetPicture(content.monsterConfig.GetMonsterSprite(row.index));
    // Pads to two digits: 7 reads "07", while 123 stays "123".
    numberText->SetText(fmt::format("{:02}", row.index));
}

void MonsterBookSlot::OpenMonsterBlookSlot() {
    dimmed->SetActive(false);
    // A white tint brings out the picture's own colours in place of the shadow.
    monImage->SetColor(kWhite);
}

void MonsterBookSlot::SetMonsterName() { nameText->SetText(MonsterName(monData)); }

void MonsterBookHandler::OpenMonsterCollection() {
    // The entries must exist first, because both calls below walk through them.
    if (monBookSlotList.empty()) LoadMonsterBookList();
    LoadCollectionData();
    CheckLanguage();
}

void MonsterBookHandler::CheckLanguage() {
    // `uiLanguage` is empty at first and so equals no language, which makes the first opening
    // write the names.
    if (uiLanguage == LanguageManager::AppLanguage()) return;
    uiLanguage = LanguageManager::AppLanguage();
    for (MonsterBookSlot* slot : monBookSlotList) slot->SetMonsterName();
}

void MonsterBookHandler::LoadMonsterBookList() {
    for (const MonsterStatusData* row : DataManager::Instance()->dataTable.GetTotalMonsterData()) {
        auto& slot = ui::Build<MonsterBookSlot>(*monBookSlotParents[row->classNum], MonsterBookSlot::Layout);
        slot.SetMonsterBookSlot(*row);
        monBookSlotList.push_back(&slot);
    }
}

void MonsterBookHandler::LoadCollectionData() {
    const std::vector<int>& collected = DataManager::Instance()->myMonsterData.monCollection;
    for (MonsterBookSlot* slot : monBookSlotList) {
        if (std::ranges::count(collected, slot->monData.index) > 0) slot->OpenMonsterBlookSlot();
    }
    // Counts open entries and not ids, so a repeated id counts once: 3, 3 and 5 make two found. It
    // must follow the loop that opens them.
    const auto found = std::ranges::count_if(monBookSlotList, &MonsterBookSlot::IsOpen);
    progressText->SetText(fmt::format("{}/{}", found, monBookSlotList.size()));
    // The range is set first, so that the value meets the right limits.
    progressBar->SetRange(0, static_cast<float>(monBookSlotList.size()));
    progressBar->SetValue(static_cast<float>(found));
}

}  // namespace gridhold
