/*
 * Models an account's progress by reading its levels off fixed curves over the stage. FairDeckAt
 * lets Grow set the grades and levels of the squad and the starter allies, and only then derives
 * each ally's form, which depends on its level. LineUp picks from the same squad by map.
 */
#include "stages/fair_deck.h"

#include "foundation/data/list_text.h"
#include "puzzle/stage/puzzle_manager.h"
#include "stages/curve.h"

namespace gridhold::stages {
namespace {

const Curve kPlayerLevel{{1, 1}, {5, 3}, {12, 6}, {25, 10}, {50, 16}, {100, 26}, {200, 45}, {250, 54}};
const Curve kLevel{{1, 1}, {5, 5}, {12, 10}, {45, 30}, {100, 60}, {170, 100}, {250, 150}};

// The stages at which the first and the last of a team leave a grade.
struct Promotion {
    int first;
    int last;
};
const std::vector<Promotion> kSquadPromotions{{12, 13}, {44, 45}, {98, 103}, {169, 178}};
const std::vector<Promotion> kAllyPromotions{{13, 14}, {46, 47}, {102, 125}};
constexpr std::array kEvolutionLevels{16, 51};

template <class Unit>
void Grow(std::vector<Unit>& team, const std::vector<Promotion>& promotions, int stage) {
    const int lastPlace = static_cast<int>(team.size()) - 1;
    for (int place = 0; place <= lastPlace; ++place) {
        Unit& unit = team[place];
        unit.gradeNum = static_cast<int>(std::ranges::count_if(promotions, [&](const Promotion& promotion) {
            // Spreads a promotion evenly over the team, rounding down: {98, 103} falls at stages
            // 98, 99, 100, 101 and 103 for a squad of five. A team needs two members or more, as
            // `lastPlace` is the divisor.
            return stage >= promotion.first + (promotion.last - promotion.first) * place / lastPlace;
        }));
        // Must follow the grade, whose cap can hold a unit below the curve until its promotion.
        unit.level = std::min(WholeAt(kLevel, stage), CONSTANTS::maxLevelList[unit.gradeNum]);
    }
}

}  // namespace

std::vector<std::string> LineUp(int mapAtt) {
    std::vector<std::string> ids(kSquad.begin(), kSquad.end());
    std::erase_if(
        ids, [&](const std::string& id) { return PuzzleManager::CheckSynastry(SplitInts(id, '_')[1], mapAtt) < 1; });
    return ids;
}

FairDeck FairDeckAt(int stage) {
    FairDeck deck{.playerLevel = WholeAt(kPlayerLevel, stage), .allies = StarterMonsters().userMonster};
    for (const char* id : kSquad) deck.squad.push_back({.blockID = id});
    Grow(deck.squad, kSquadPromotions, stage);
    Grow(deck.allies, kAllyPromotions, stage);
    for (MonsterData& ally : deck.allies) {
        // Level 16 adds one form and level 51 two, so the evolved forms must directly follow the
        // starter's index.
        const auto forms = std::ranges::count_if(kEvolutionLevels, [&](int level) { return ally.level >= level; });
        const int index = MonsterIndexOf(ally.userMonID) + static_cast<int>(forms);
        ally.userMonID = MakeMonsterID(index, SerialOf(ally.userMonID));
    }
    return deck;
}

double FairLevel(int stage) { return At(kLevel, stage); }

}  // namespace gridhold::stages
