/*
 * Works out what a destroyed block or monster pays. Each of the two entry functions makes a
 * RewardRoller for the grade, calls its setters one after another and returns the list they have
 * filled. All chance comes from the roll that is passed in, so moving a setter, or adding or
 * dropping a roll, changes what a given seed pays. MergeRewards folds such lists into one total.
 */
#include "lobby/collection/destroy_rewards.h"

#include <algorithm>

namespace gridhold {
namespace {

// By grade.
constexpr std::array rewardGradeCoeff{1, 2, 4, 12, 36, 108};
constexpr std::array bonusGradeItemValue{1, 1, 5, 25, 50, 100};
// By class.
constexpr std::array rewardEvolveValue{1, 1, 3, 10};

// Gates out of 1000. The grades and the class beyond each list always pass, and take no roll.
constexpr int kGateScale = 1000;
constexpr std::array rewardProbability{100, 200, 400};
constexpr std::array rewardClassProbability{100, 300, 500};

// Each is multiplied by the grade's coefficient. Only gold can reach its upper end.
constexpr int rewardCoinMinValue = 100;
constexpr int rewardCoinMaxValue = 150;
constexpr int rewardExpMinValue = 10;
constexpr int rewardExpMaxValue = 15;
constexpr int rewardGemMinValue = 10;
constexpr int rewardGemMaxValue = 15;

struct BonusTable {
    std::array<int, 3> bonusItemProbability;
    std::array<int, 3> bonusItemID;
};

// Keeps the caller's roll by reference, so it must not outlive that roll. The grade indexes tables
// of six entries and has to be from 0 to 5.
class RewardRoller {
public:
    RewardRoller(int gradeNum, const Roll& roll) : grade_(gradeNum), coeff_(rewardGradeCoeff[gradeNum]), roll_(roll) {}

    void SetGoldReward() { Give(ItemId::kGold, roll_(rewardCoinMinValue * coeff_, rewardCoinMaxValue * coeff_)); }

    // Pays the item of the first band from B up whose highest level is still above `level`. A
    // level at or past the limit of the last band pays nothing and takes no roll.
    void SetExpReward(int level) {
        for (int band = Grade::B; band < Grade::kCount; ++band) {
            if (level >= CONSTANTS::maxLevelList[band]) continue;
            const int itemID = ItemId::kExpSmall + band - Grade::B;
            // Roll includes both ends, hence the one taken off: grade 2 has coefficient 4 and
            // gives 40 to 59.
            return Give(itemID, roll_(rewardExpMinValue * coeff_, rewardExpMaxValue * coeff_ - 1));
        }
    }

    void SetEvolveReward(int classNum) {
        if (Passes(rewardClassProbability, classNum)) Give(ItemId::kMonsterEvolve, rewardEvolveValue[classNum]);
    }

    void SetGemReward() {
        if (!Passes(rewardProbability, grade_)) return;
        Give(ItemId::kGem, roll_(rewardGemMinValue * coeff_, rewardGemMaxValue * coeff_ - 1));
    }

    // The gate is rolled anew, so gems and a bonus can come together or apart. At grade 2 a roll
    // of up to 400 passes, and then the first kind pays 5 and either of the others pays 3.
    void SetBonusReward(const BonusTable& table) {
        if (!Passes(rewardProbability, grade_)) return;
        const int kind = DrawIndex(table.bonusItemProbability, roll_);
        Give(table.bonusItemID[kind], kind == 0 ? bonusGradeItemValue[grade_] : grade_ + 1);
    }

    std::vector<ItemData> rewards;

private:
    bool Passes(std::span<const int> gates, int index) const {
        // The index is tested first, which keeps the read inside the list and spares the roll.
        return index >= std::ssize(gates) || roll_(1, kGateScale) <= gates[index];
    }
    void Give(int itemID, int count) { rewards.push_back({itemID, count}); }

    int grade_;
    int coeff_;
    const Roll& roll_;
};

}  // namespace

std::vector<ItemData> SetBlockDestroyReward(const BlockInventoryData& block, const Roll& roll) {
    using namespace ItemId;
    RewardRoller roller(block.gradeNum, roll);
    roller.SetGoldReward();
    roller.SetExpReward(block.level);
    roller.SetGemReward();
    roller.SetBonusReward({{600, 300, 100}, {kBlockGradeUp, kNormalTicket, kHighTicket}});
    return roller.rewards;
}

std::vector<ItemData> SetMonsterDestroyReward(const MonsterInventoryData& monster, const Roll& roll) {
    using namespace ItemId;
    const MonsterStatusData& row = monster.monsterStatusData;
    RewardRoller roller(monster.gradeNum, roll);
    roller.SetGoldReward();
    roller.SetExpReward(monster.level);
    roller.SetEvolveReward(row.classNum);
    roller.SetGemReward();
    roller.SetBonusReward({{800, 100, 100}, {kBlockGradeUp, kNormalEgg, AttributeEgg(row.attNum)}});
    return roller.rewards;
}

void MergeRewards(std::vector<ItemData>& total, const std::vector<ItemData>& rewards) {
    for (const ItemData& reward : rewards) {
        // Entries stay in the order in which their ids first appeared. Gold 100 merged with gold
        // 50 and gems 10 gives gold 150, gems 10.
        const auto entry = std::ranges::find(total, reward.id, &ItemData::id);
        if (entry == total.end())
            total.push_back(reward);
        else
            entry->itemCount += reward.itemCount;
    }
}

}  // namespace gridhold
