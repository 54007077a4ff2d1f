/*
 * Lets the player assemble a team for a training mission and shows the mission's rewards. Opening
 * a mission spreads its demands into needAttList, one entry for each monster, and lists the owned
 * monsters that fit. Each pick trades a demand for a team member and each return trades it back,
 * so the two lists together keep the size of the mission. ShowTeam redraws everything from them,
 * and candidate slots are reused from one mission to the next.
 */
#include "lobby/monsters/monster_train_handler.h"

#include "foundation/services/language_manager.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/cards.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

// Pairs needAtt[i] with needCnt[i], so needCnt must be at least as long. Each pair ends in a space
// and later ones begin with one, which leaves two spaces between pairs.
std::string DemandText(const MonsterMissionData& mission) {
    std::string text;
    for (std::size_t i = 0; i < mission.needAtt.size(); ++i) {
        const std::string label = LanguageManager::GetString(fmt::format("train_att_{}", mission.needAtt[i]));
        text += fmt::format("{}{} {} ", i == 0 ? "" : " ", label, mission.needCnt[i]);
    }
    return text;
}

}  // namespace

void MonsterTrainSlot::SetTrainSlot(Collectible monster) {
    data = std::move(monster);
    data.ShowOn(*card_);
    card_->Owner().SetActive(static_cast<bool>(data));
}

void MonsterTrainSlot::SetChoice(bool chosen) { card_->selectObj->SetActive(chosen); }

void MonsterTrainHandler::OpenDetailPop(int order) {
    // Returns the slots of the last mission to the pool and empties the lists. It also resets
    // currentMission, so it has to run before that is set.
    CloseDetailPop();
    const MonsterMissionData& mission = missionData[order];
    currentMission = order;
    theme::SetKey(*detailNameText, mission.name);
    needMonText->SetText(DemandText(mission));
    for (std::size_t i = 0; i < mission.needAtt.size(); ++i) {
        // Attributes {2, 5} with counts {1, 2} become {2, 5, 5}.
        needAttList.insert(needAttList.end(), mission.needCnt[i], mission.needAtt[i]);
        for (const auto& record : GameManager::Instance()->monsterInventoryData) {
            if (record->monsterStatusData.attNum == mission.needAtt[i]) AddCandidate(Collectible(record));
        }
    }
    noCandidates->SetActive(slotList.empty());
    trainScrollRect->SetOffset(0);
    ShowTeam();
    detailPanel->SetActive(true);
}

void MonsterTrainHandler::AddCandidate(Collectible monster) {
    // A slot is built only when the pool is dry, so there are never more than the longest list
    // needed.
    if (emptySlot.empty()) {
        emptySlot.push_back(&ui::Build<MonsterTrainSlot>(*slotParent, [this](MonsterTrainSlot& slot) {
            return MonsterTrainSlot::Layout(slot, *this, MonsterTrainSlot::TrainSlotType::Inventory);
        }));
    }
    MonsterTrainSlot& slot = *emptySlot.back();
    emptySlot.pop_back();
    slot.Owner().name = monster.ID();
    // Pooled slots come back in no useful order, so each is moved to its place in the new list.
    slot.Owner().SetSiblingIndex(static_cast<int>(slotList.size()));
    slot.Owner().SetActive(true);
    slot.SetTrainSlot(std::move(monster));
    slotList.push_back(&slot);
}

void MonsterTrainHandler::CloseDetailPop() {
    for (MonsterTrainSlot* slot : std::exchange(slotList, {})) {
        slot->Owner().SetActive(false);
        emptySlot.push_back(slot);
    }
    team_.clear();
    needAttList.clear();
    currentMission = -1;
    detailPanel->SetActive(false);
}

void MonsterTrainHandler::OnClickSlot(const MonsterTrainSlot& slot) {
    const Collectible monster = slot.data;
    if (!monster) return;
    // Taking back is tried first, so the same click works on a candidate and on a filled place of
    // the team. The demand returns at the end: {5, 5} becomes {5, 5, 2}.
    if (std::erase(team_, monster) > 0) {
        needAttList.push_back(monster.AttNum());
    } else if (const auto demand = std::ranges::find(needAttList, monster.AttNum()); demand != needAttList.end()) {
        needAttList.erase(demand);
        team_.push_back(monster);
    }
    ShowTeam();
}

// The team, and after it the attributes that it still lacks. A short mission uses the last places.
void MonsterTrainHandler::ShowTeam() {
    const int picked = static_cast<int>(team_.size());
    // With one picked and one lacking, this is 3 - 1 - 1 = 1: place 0 is hidden, place 1 shows the
    // member and place 2 the first open demand. A mission's counts may add up to three at most, or
    // the first members would fall off the row.
    const int firstPlace = maxSelectMonsterCnt - picked - static_cast<int>(needAttList.size());
    for (int place = 0; place < maxSelectMonsterCnt; ++place) {
        const int member = place - firstPlace;
        selectSlotList[place]->Owner().SetActive(member >= 0);
        if (member < 0) continue;
        selectSlotList[place]->SetTrainSlot(member < picked ? team_[member] : Collectible());
        demandIcons[place]->Owner().SetActive(member >= picked);
        if (member >= picked) demandIcons[place]->SetPicture(Content().uiConfig.attIcon[needAttList[member - picked]]);
    }
    for (MonsterTrainSlot* slot : slotList) slot->SetChoice(std::ranges::count(team_, slot->data) > 0);
    trainBtn->SetInteractable(needAttList.empty());
}

void MonsterTrainHandler::OpenRewardPop(int missionNum) {
    const MonsterMissionData& mission = missionData[missionNum];
    for (std::size_t i = 0; i < mission.itemID.size(); ++i) {
        Object& tile = *rewardItemSlot[i];
        // The picture is the tile's first child and the count its second, so the tile's layout has
        // to keep that order.
        tile.Child(0).Get<ui::Image>()->SetPicture(Content().itemConfig.GetItemData(mission.itemID[i])->itemIcon);
        tile.Child(1).Get<ui::Text>()->SetText(std::to_string(mission.itemCount[i]));
        tile.SetActive(true);
    }
    rewardPanel->SetActive(true);
}

void MonsterTrainHandler::CloseRewardPop() {
    // Hides every tile, since opening only switches on as many as the mission has items.
    for (Object* tile : rewardItemSlot) tile->SetActive(false);
    rewardPanel->SetActive(false);
}

}  // namespace gridhold
