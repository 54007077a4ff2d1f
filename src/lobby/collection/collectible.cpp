/*
 * Writes the growth of a block or monster to its records, and shows either one on a card.
 */
#include "lobby/collection/collectible.h"

#include "foundation/services/language_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/widgets/cards.h"

namespace gridhold {

// Must hold a block or a monster. Grade, level and experience go into the shared record and into
// the stored one with the same id; the new statistics row goes into the shared record.
void Collectible::Grow(int gradeNum, int level, int curExp) const {
    const auto write = [=](auto* record) {
        if (!record) return;
        record->gradeNum = gradeNum;
        record->level = level;
        record->curExp = curExp;
    };
    DataManager& store = *DataManager::Instance();
    if (block_) {
        write(Block());
        write(store.myBlockData.Find(ID()));
        const auto grown = store.dataTable.GetBlockStatusData(BlockKeyOf(ID()), level, gradeNum);
        // Without a row for this level and grade the old statistics stay, and the save still
        // follows.
        if (grown) block_->blockStatusData = *grown;
        store.SaveUserBlockData();
    } else {
        write(Monster());
        write(store.myMonsterData.Find(ID()));
        const auto grown = store.dataTable.GetMonsterStatusData(Number(), level, gradeNum);
        if (grown) monster_->monsterStatusData = *grown;
        store.SaveUserMonsterData();
    }
}

void Collectible::ShowOn(theme::GradeCard& card) const {
    if (block_) card.ShowBlock(*block_);
    if (monster_) card.ShowMonster(*monster_);
}

// The result refers into `row`, so it lasts no longer than `row` does.
const std::string& MonsterName(const MonsterStatusData& row) {
    return LanguageManager::IsKorean() ? row.korName : row.engName;
}

}  // namespace gridhold
