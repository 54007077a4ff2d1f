// Something that a slot can be filled with: one block of the player's deck, or one entry of the stage's own supply.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/data/table_rows.h"

namespace gridhold {

struct ShapeBlockResource;

struct ShapeBlockFactory {
    ShapeBlockFactory(const ShapeBlockResource* shapeTemplate, int blockLevel, int grade, const BlockStatusData& data);

    const ShapeBlockResource* shape;  // none for the entry that stands for a random shape
    int level;
    int gradeNum;
    int weight;
    BlockStatusData blockStatData;
};

// What a stage's row says about its own shapes.
struct InGameBlockSpawnData {
    bool isRandomSpawn = false;
    std::vector<int> rndSpawnBlockAtt;
    std::vector<int> spawnBlockIDs;
    int spawnBlockLevel = 1;

    void ConvertRandomBlockSpawnData(std::string_view blockAttData, int blockLevel);
    void ConvertNormalBlockSpawnData(std::string_view blockIdData, int blockLevel);
};

}  // namespace gridhold
