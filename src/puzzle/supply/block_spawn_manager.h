// The supply of shapes: it fills the slots from the player's deck and the stage's own entries, keeps the pools of unit
// blocks, and notices when no shape fits any more.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "foundation/data/ids.h"
#include "puzzle/supply/shape_block_factory.h"

namespace gridhold {

class Block;
class ShapeBlockSpawner;

class BlockSpawnManager : public Single<BlockSpawnManager> {
public:
    std::vector<ShapeBlockSpawner*> blockSpawnerList;
    std::vector<ShapeBlockFactory> stageShapeBlockList;
    std::vector<ShapeBlockFactory> playerDeckBlockList;
    std::array<std::deque<Block*>, Attribute::kCount> blockQueueDic;
    InGameBlockSpawnData curBlockSpawnData;

    // Handed out switched off.
    Block& GetBlock(int att);
    // For Block::ReturnBlock.
    void ReturnBlock(int att, Block& block);

    void StartBlockSpawner();
    void GetUserDeckShapeObject();
    // Fills every slot that is not destroyed; they must be empty.
    void SpawnShapeBlockList();
    // Fills the slots if all are empty, and runs the no-move test. Not during the tutorial.
    void ReFillShapeBlockList();
    // Throws the shapes away and draws new ones.
    void RefreshBlockList();
    void SetBlockSpawnerHp(int hpValue);
    // Strengthens that entry of the deck for the rest of the stage, and offers it in that slot.
    void SpawnTutoBlock(int blockIndex, int spanwerIndex, float atk);
    // The no-move test.
    void CheckOnBoardShapeStatus();
    // The same after the battle has emptied cells, so that no slot stays locked while its shape fits. Not during the
    // tutorial, nor once the stage is over.
    void CheckFreedCells();

private:
    Block& CreateBlock();
    void SetCurrentStageShapeBlockFactory();
    void MakeSpawnStageBlockData(int level, int grade);
    std::optional<ShapeBlockFactory> MakeRandomShapeBlock(int level, int grade) const;
};

}  // namespace gridhold
