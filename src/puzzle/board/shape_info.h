// A shape in a slot or under the finger: its unit blocks, each at a row and a column of the shape.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace gridhold {

class Block;
class BoardCell;
struct BlockStatusData;
struct ShapeBlockResource;

struct ShapeBlock {
    Block* block = nullptr;  // none once it has left for the board
    Object* trf = nullptr;
    int rowID = 0;
    int columnID = 0;
};

class ShapeInfo : public Component {
public:
    // The first is the anchor: its cell decides where the others go.
    std::vector<ShapeBlock> ShapeBlocks;
    int startOffsetX = 0;  // the first block's row
    int startOffsetY = 0;  // and its column

    // Lays the places out one unit apart, around the middle of the shape.
    void CreateBlockList(const ShapeBlockResource& shape);
    void SetBlock(int level, const BlockStatusData& data, int gradeNum);
    const ShapeBlock& FirstBlock() const { return ShapeBlocks.front(); }
    // The cell straight below the first block, if any.
    BoardCell* FindBoardGrid() const;
    void Tint(Color tint) const;
    // Gives the blocks that are still here back to their pools, and destroys the shape.
    void Dissolve();
};

}  // namespace gridhold
