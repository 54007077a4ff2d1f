/*
 * Compares a monster with its next form and trades items for the change. OpenEvolvePop works out
 * the new row and the price and keeps both; OnClickEvolutionButton spends and applies what was
 * kept, so the popup must be opened for a monster before its button is used.
 */
#include "lobby/monsters/monster_evolve_handler.h"

#include "engine/core/format.h"
#include "engine/ui/ui.h"
#include "foundation/data/content.h"
#include "foundation/store/data_manager.h"
#include "lobby/collection/flourishes.h"
#include "lobby/collection/growth_widgets.h"
#include "lobby/monsters/monster_information.h"

namespace gridhold {

void MonsterEvolveHandler::Form::Show(const MonsterStatusData& row) const {
    picture->SetPicture(Content().monsterConfig.GetMonsterSprite(row.index));
    classBg->SetPicture(Content().uiConfig.classBg[row.classNum]);
    classTMP->SetText(CONSTANTS::className[row.classNum]);
    nameText->SetText(MonsterName(row));
}

void MonsterEvolveHandler::OpenEvolvePop(const MonsterInventoryData& monster) {
    const DataManager& data = *DataManager::Instance();
    const MonsterStatusData& current = monster.monsterStatusData;
    // The next form is the row after the current one, read at the same level and grade, so
    // evolving costs the monster neither.
    monEvolData = *data.dataTable.GetMonsterStatusData(current.index + 1, monster.level, monster.gradeNum);
    curForm.Show(current);
    nextForm.Show(monEvolData);
    hpRow->Show(NumberText(current.hp), NumberText(monEvolData.hp));
    atkRow->Show(NumberText(current.atk), NumberText(monEvolData.atk));
    defRow->Show(NumberText(current.def), NumberText(monEvolData.def));

    const int itemCount = data.myPlayData.ItemCount(monsterEvolveItemId);
    // Both tables are indexed by class: class 1 needs level 50 and 50 items, so level 50 with 49
    // items leaves the button off.
    const int level = needMonLevel[current.classNum];
    needItemCount = needEvolveItemCount[current.classNum];
    needLevel->Show(monster.level, level, "LV ");
    needItems->Show(itemCount, needItemCount);
    evolutionBtn->SetInteractable(monster.level >= level && itemCount >= needItemCount);
    Owner().SetActive(true);
}

void MonsterEvolveHandler::OnClickEvolutionButton() {
    DataManager::Instance()->ConsumeOneItem(monsterEvolveItemId, needItemCount);
    monInfo->UpdateInfoByEvolution(monEvolData);
    PlayConfetti(monInfo->Owner());
    CloseEvolvePop();
}

}  // namespace gridhold
