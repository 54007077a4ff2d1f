/*
 * Turns rolls into prizes: a block from odds and a list of shapes, a monster from an egg and the
 * rows of the monster table. Both go through DrawIndex for weighted picks and PickFrom for even
 * ones. The roll is handed in, and PlayRoll is the one for real play.
 */
#include "lobby/collection/draws.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data/constants.h"
#include "foundation/data/ids.h"
#include "foundation/data/table_rows.h"

namespace gridhold {
namespace {

// The list must not be empty, or the roll would be asked for 0 to -1.
auto PickFrom(const auto& list, const Roll& roll) { return list[roll(0, static_cast<int>(list.size()) - 1)]; }

}  // namespace

// Range leaves out its upper end while a Roll includes it, hence the one added.
int PlayRoll(int min, int max) { return Random::Range(min, max + 1); }

// The odds need a positive sum. With 600, 300, 100 a roll of 650 leaves 50 after the first entry,
// which the second covers, so the index is 1. An entry of 0 is never drawn.
int DrawIndex(std::span<const int> odds, const Roll& roll) {
    int left = roll(1, std::accumulate(odds.begin(), odds.end(), 0));
    int index = 0;
    while (left > odds[index]) left -= odds[index++];
    return index;
}

BlockDraw DrawBlock(std::span<const int> gradeOdds, std::span<const int> shapeIDs, const Roll& roll) {
    BlockDraw draw;
    draw.gradeNum = DrawIndex(gradeOdds, roll);
    draw.shapeID = PickFrom(shapeIDs, roll);
    draw.attNum = roll(0, Attribute::kCount - 1);
    return draw;
}

EggOdds OddsOfEgg(int eggID) {
    using namespace CONSTANTS;
    if (eggID == ItemId::kNormalEgg) return {monsterNormalGachaClassProbability, monsterNormalGachaGradeProbability};
    return {monsterRareGachaClassProbability, monsterRareGachaGradeProbability};
}

// Takes the rows by value, because it strikes out those that do not fit.
MonsterDraw DrawMonster(int eggID, std::vector<const MonsterStatusData*> rows, const Roll& roll) {
    const EggOdds odds = OddsOfEgg(eggID);
    const int classNum = DrawIndex(odds.byClass, roll);
    std::erase_if(rows, [=](const MonsterStatusData* row) {
        // Eggs below the first attribute egg accept any attribute.
        const bool suitsEgg = eggID < ItemId::kFirstAttributeEgg || ItemId::AttributeEgg(row->attNum) == eggID;
        return row->classNum != classNum || !suitsEgg;
    });
    // Leaves before PickFrom, which needs a row. Only the class has been rolled by then.
    if (rows.empty()) return {};

    MonsterDraw draw;
    draw.row = PickFrom(rows, roll);
    draw.gradeNum = DrawIndex(odds.byGrade, roll);
    Log::Debug("Egg {}: class {}, {} candidates, grade {}", eggID, classNum, rows.size(), draw.gradeNum);
    return draw;
}

}  // namespace gridhold
