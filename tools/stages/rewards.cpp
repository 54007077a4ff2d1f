/*
 * Prices the fair deck's growth from one stage to the next and writes it into the stage row as
 * items. PlanRewards splits experience and grade-up items between the first clear and every clear,
 * adds the other rewards, and stores each set as two texts, IDs and counts, that pair up by
 * position.
 */
#include "stages/rewards.h"

#include "foundation/data/list_text.h"
#include "foundation/store/data_manager.h"
#include "stages/fair_deck.h"

namespace gridhold::stages {
namespace {

// The largest experience item of which `experience` makes a handful.
ItemData ExperienceItems(double experience, const ItemConfig& items) {
    // Steps down until three of an item fit, so values must rise with the IDs. If two neighbours
    // were worth 100 and 1000, 2500 would be paid as 25 of the smaller.
    constexpr int kHandful = 3;
    int id = ItemId::kExpHuge;
    while (id > ItemId::kExpSmall && experience < kHandful * items.GetItemData(id)->value) --id;
    return {id, std::max(Whole(experience / items.GetItemData(id)->value), 1)};
}

double ExperienceToKeepUp(int stage) {
    // The last stage has no next one and pays for the step before it; stage 0, where the curve is
    // still flat, pays like stage 1.
    const int from = std::clamp(stage, 1, CONSTANTS::maxStage - 1);
    const double levelsGained = FairLevel(from + 1) - FairLevel(from);
    return At(kUnitsKeptUp, from) * levelsGained * DataManager::GetLevelMaxExp(Whole(FairLevel(from)));
}

ItemData GradeUpItems(int stage, double share) {
    return {ItemId::kBlockGradeUp, std::max(Whole(share * At(kGradeUpItems, stage)), 1)};
}

// What only this place of a chapter gives.
ItemData Prize(const Position& at) {
    // Chapters count on across rounds and a round has five, so a map's last stage alternates
    // between the two eggs from round to round.
    const std::array<ItemData, kStagesPerChapter> prizes{{
        {ItemId::kNormalEgg, 1},
        {ItemId::kNormalTicket, WholeAt(kTicketPrize, at.stage)},
        {ItemId::kHighTicket, 1 + at.round},
        {ItemId::kMonsterEvolve, WholeAt(kEvolveItems, at.stage)},
        {at.chapter % 2 == 0 ? ItemId::kRareEgg : ItemId::AttributeEgg(at.Attribute()), 1},
    }};
    return prizes[at.place];
}

void WriteItems(const std::vector<ItemData>& items, std::string& ids, std::string& counts) {
    std::vector<int> idList;
    std::vector<int> countList;
    for (const ItemData& item : items) {
        idList.push_back(item.id);
        countList.push_back(item.itemCount);
    }
    ids = JoinList(idList);
    counts = JoinList(countList);
}

}  // namespace

void PlanRewards(const Position& at, const ItemConfig& items, StageData& row) {
    constexpr int kRoundSum = 10;
    // Rounds to tens before the boss factor applies: 53 gems at stage 3 become 50, then 100.
    const auto roundSum = [&](const Curve& curve) { return kRoundSum * Whole(At(curve, at.stage) / kRoundSum); };
    const double experience = ExperienceToKeepUp(at.stage);

    WriteItems({{ItemId::kGem, roundSum(kGems) * (at.HasBoss() ? kBossGemFactor : 1)},
                ExperienceItems((1 - kRepeatShare) * experience, items),
                GradeUpItems(at.stage, 1 - kRepeatShare),
                Prize(at)},
               row.fClearItemID, row.fClearItemCnt);

    std::vector<ItemData> repeat{{ItemId::kGold, roundSum(kGold)},
                                 ExperienceItems(kRepeatShare * experience, items),
                                 GradeUpItems(at.stage, kRepeatShare)};
    // The boxes only show what the stage gives.
    WriteItems(repeat, row.bItemID, row.bItemCnt);
    // Joins after the boxes are written, so the tickets are paid but not listed there.
    repeat.push_back({ItemId::kNormalTicket, WholeAt(kNormalTickets, at.stage)});
    WriteItems(repeat, row.nClearItemID, row.nClearItemCnt);
}

}  // namespace gridhold::stages
