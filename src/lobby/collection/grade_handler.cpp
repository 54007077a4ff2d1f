/*
 * Shows what one collectible gains from the next grade, checks its price and carries the upgrade
 * out. OpenGradeUpPop takes the collectible and fills the cards; choosing resources goes out to
 * the destroy popup and comes back through ChoiceResoure; the upgrade button then pays, removes
 * the resources and has the information popup raise the grade. ShowRequirements has to follow
 * every change of the resource list, because it alone enables the button. The block and monster
 * versions differ in their table lookups and in which destroy popup they open.
 */
#include "lobby/collection/grade_handler.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/ui/ui.h"
#include "foundation/store/data_manager.h"
#include "foundation/widgets/cards.h"
#include "lobby/collection/collection_slot.h"
#include "lobby/collection/destroy_manager.h"
#include "lobby/collection/flourishes.h"
#include "lobby/collection/growth_widgets.h"
#include "lobby/collection/unit_information.h"
#include "lobby/shell/lobby_ui_manager.h"

namespace gridhold {

void GradeHandler::OpenGradeUpPop(Collectible shown) {
    curData = std::move(shown);
    const int grade = curData.GradeNum();
    // A snapshot: the requirements are judged by this number until the popup is opened again.
    itemCount = DataManager::Instance()->myPlayData.ItemCount(kind_.gradeItemId);
    resourceList.clear();

    curData.ShowOn(*curCard);
    maxLevelRow->Show(std::to_string(curData.MaxLevel()), std::to_string(CONSTANTS::maxLevelList[grade + 1]));
    ShowNextGrade(grade + 1);
    ShowRequirements();
    Owner().SetActive(true);
}

void GradeHandler::CloseGradeUpPop() {
    resourceList.clear();
    curData = {};
    Owner().SetActive(false);
}

// Serves both status types, which share these field names. Being defined here, it can only be used
// from this file.
template <class Status>
void GradeHandler::ShowChanges(const Status& current, const Status& next) {
    mpRow->Show(NumberText(current.mp), NumberText(next.mp));
    criticalRow->Show(NumberText(current.critical) + "%", NumberText(next.critical) + "%");
    avoidanceRow->Show(NumberText(current.avoidance) + "%", NumberText(next.avoidance) + "%");
    atkSpeedRow->Show(fmt::format("{:.1f}", current.atkSpeed), fmt::format("{:.1f}", next.atkSpeed));
}

void GradeHandler::ShowRequirements() {
    const int grade = curData.GradeNum();
    needLevel->Show(curData.Level(), curData.MaxLevel());
    needItems->Show(itemCount, needUpGradeItemCount[grade]);
    needResources->Show(static_cast<int>(resourceList.size()), NeededResources());
    // The lowest grade needs no others, so its row is hidden.
    needResources->Owner().SetActive(NeededResources() > 0);
    upgradeBtn->SetInteractable(CheckCanGradeUp());
}

// At grade 2 this takes the highest level, 250 items and 2 resources.
bool GradeHandler::CheckCanGradeUp() const {
    const int grade = curData.GradeNum();
    return curData.Level() >= curData.MaxLevel() && itemCount >= needUpGradeItemCount[grade] &&
           std::ssize(resourceList) >= NeededResources();
}

GradeHandler::Slots GradeHandler::BeginChoice() {
    // The earlier choice is dropped even if the player then backs out, and the button goes off
    // again where resources are needed.
    resourceList.clear();
    ShowRequirements();

    // A copy, so that the screen keeps its full list while this one loses other grades and the
    // collectible itself.
    Slots candidates = info->screen->slotList;
    std::erase_if(candidates, [this](const CollectionSlot* slot) {
        return slot->data.GradeNum() != curData.GradeNum() || slot->data == curData;
    });
    return candidates;
}

// Keeps ids, since the tiles are gone after this call. Fewer than needed may be chosen, and the
// button then stays off.
void GradeHandler::ChoiceResoure(const Slots& chosen) {
    for (const CollectionSlot* slot : chosen) resourceList.push_back(slot->data.ID());
    ShowRequirements();
}

void GradeHandler::DestroyResources() {
    // The exchange empties the member before the first removal, so no id can be destroyed twice.
    for (const std::string& id : std::exchange(resourceList, {})) info->screen->DestroyInventory(id);
}

// Does not check the requirements again, but counts on the button being enabled only when they are
// met.
void GradeHandler::OnClickUpgradeButton() {
    // The price goes by the grade before the rise, so it is paid first.
    DataManager::Instance()->ConsumeOneItem(kind_.gradeItemId, needUpGradeItemCount[curData.GradeNum()]);
    DestroyResources();
    // This saves the collection, and so the loss of the resources too.
    info->UpdataInfoByGradeUp();
    // Plays on the information popup, because this one is hidden on the next line.
    PlayConfetti(info->Owner());
    CloseGradeUpPop();
}

BlockGradeHandler::BlockGradeHandler(UnitInformation* blockInfo)
    : GradeHandler(blockInfo, {blockGradeItemId, "icon_blocks"}) {}

void BlockGradeHandler::OpenChoiceResourceBlock() {
    // The order in which the arguments are evaluated does not matter: the number needed depends on
    // the grade alone, which BeginChoice leaves as it is.
    LobbyUIManager::PopUp<BlockDestroyManager>().OpenBlockDestroyGradeMode(
        NeededResources(), BeginChoice(), Bind(*this, &BlockGradeHandler::ChoiceResoureBlock));
}

void BlockGradeHandler::ShowNextGrade(int nextGrade) {
    const BlockInventoryData& block = *curData.Block();
    // The same block at the same level, one grade up. The row must exist, as the result is
    // dereferenced at once.
    const BlockStatusData next =
        *DataManager::Instance()->dataTable.GetBlockStatusData(BlockKeyOf(block.blockID), block.level, nextGrade);
    nextCard->ShowBlock(next.shapeID, next.attNum, nextGrade, block.level);
    ShowChanges(block.blockStatusData, next);
    atkRangeRow->Show(NumberText(block.blockStatusData.atkRange), NumberText(next.atkRange));
    atkRangeRow->Owner().SetActive(true);
}

MonsterGradeHandler::MonsterGradeHandler(UnitInformation* monInfo)
    : GradeHandler(monInfo, {monsterGradeItemId, "icon_monster"}) {}

void MonsterGradeHandler::OpenChoiceResourceMonster() {
    LobbyUIManager::PopUp<MonsterDestroyManager>().OpenMonsterDestroyGradeMode(
        NeededResources(), BeginChoice(), Bind(*this, &MonsterGradeHandler::ChoiceResoureMonster));
}

// Looks the monster up by its number, and leaves the attack range row alone, which only the block
// version fills and shows.
void MonsterGradeHandler::ShowNextGrade(int nextGrade) {
    const MonsterInventoryData& monster = *curData.Monster();
    const MonsterStatusData next =
        *DataManager::Instance()->dataTable.GetMonsterStatusData(curData.Number(), monster.level, nextGrade);
    nextCard->ShowMonster(next.index, nextGrade, monster.level);
    ShowChanges(monster.monsterStatusData, next);
}

}  // namespace gridhold
