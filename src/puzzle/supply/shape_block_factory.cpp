/*
 * Turns a block's data, or a stage row's text, into the values from which the supply draws shapes.
 */
#include "puzzle/supply/shape_block_factory.h"

#include <array>

#include "battle/spawn_plan.h"
#include "foundation/data/ids.h"
#include "foundation/data/list_text.h"

namespace gridhold {

namespace {
// Indexed by grade, so a higher grade is drawn more often.
constexpr std::array<int, Grade::kCount> gradeWeight{5, 10, 15, 25, 35, 50};
}

// The level is added to the grade's weight: grade 2 at level 7 gives 15 + 7 = 22. The grade is not
// checked and must lie within the table.
ShapeBlockFactory::ShapeBlockFactory(const ShapeBlockResource* shapeTemplate, int blockLevel, int grade,
                                     const BlockStatusData& data)
    : shape(shapeTemplate),
      level(blockLevel),
      gradeNum(grade),
      weight(gradeWeight[grade] + blockLevel),
      blockStatData(data) {}

void InGameBlockSpawnData::ConvertRandomBlockSpawnData(std::string_view blockAttData, int blockLevel) {
    isRandomSpawn = true;
    spawnBlockLevel = blockLevel;
    rndSpawnBlockAtt = SplitAttributes(blockAttData);
}

void InGameBlockSpawnData::ConvertNormalBlockSpawnData(std::string_view blockIdData, int blockLevel) {
    spawnBlockIDs = SplitInts(blockIdData);
    spawnBlockLevel = blockLevel;
}

}  // namespace gridhold
