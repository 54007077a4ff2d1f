/*
 * Lays out a shape's places, fills them with blocks, finds the board cell under the shape and
 * takes it apart again. CreateBlockList has to run first, since the other methods work on the
 * places it makes.
 */
#include "puzzle/board/shape_info.h"

#include "engine/render/model_view.h"
#include "foundation/data/configs.h"
#include "foundation/data/table_rows.h"
#include "foundation/services/utils.h"
#include "puzzle/blocks/block.h"
#include "puzzle/board/game_play.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {

void ShapeInfo::CreateBlockList(const ShapeBlockResource& shape) {
    // Rows run towards negative z. For 2 rows and 3 columns the middle is (1, 0, -0.5), so the
    // cell at row 0, column 0 lies at (-1, 0, 0.5).
    const Vec3 middle = Vec3(shape.cols - 1, 0, 1 - shape.rows) * 0.5f;
    for (const ShapeCell& cell : shape.cells) {
        Object& place = Owner().AddChild(fmt::format("Block-{}-{}", cell.row, cell.col));
        place.SetLocalPosition(Vec3(cell.col, 0, -cell.row) - middle);
        ShapeBlocks.push_back({.trf = &place, .rowID = cell.row, .columnID = cell.col});
    }
    // Reads the front of the list, so a shape needs at least one cell.
    startOffsetX = FirstBlock().rowID;
    startOffsetY = FirstBlock().columnID;
}

void ShapeInfo::SetBlock(int level, const BlockStatusData& data, int gradeNum) {
    for (ShapeBlock& part : ShapeBlocks) {
        part.block = &BlockSpawnManager::Instance()->GetBlock(data.attNum);
        Object& object = part.block->Owner();
        object.SetParent(*part.trf, Object::Keep::Local);
        object.SetLocalPosition(Vec3{0}).SetLocalRotation(kNoRotation).SetLocalScale(1);
        object.SetActive(true);
        part.block->SetBlockData(level, data, gradeNum);
    }
}

// By arithmetic and not by a ray, which would slip through the gaps between the cells' triggers.
BoardCell* ShapeInfo::FindBoardGrid() const {
    const Vec3 first = FirstBlock().trf->Position();
    // Cells are one unit apart, so a distance is an index: 1.8 below row 0 and 0.3 right of column
    // 0 rounds to row 2, column 0.
    return GamePlay::Instance()->CellAt(RoundHalfEven(Utils::GetMoveZPos(0) - first.z),
                                        RoundHalfEven(first.x - Utils::GetMoveXPos(0)));
}

void ShapeInfo::Tint(Color tint) const {
    for (const ShapeBlock& part : ShapeBlocks) {
        // Blocks that have left for the board are skipped and keep their own tint.
        if (part.block) part.block->view->tint = tint;
    }
}

void ShapeInfo::Dissolve() {
    for (ShapeBlock& part : ShapeBlocks) {
        // The blocks hang under this object, so they are handed back before it is destroyed.
        // Clearing the pointer keeps a place from referring to a returned block.
        if (Block* block = std::exchange(part.block, nullptr)) block->ReturnBlock();
    }
    Owner().Destroy();
}

}  // namespace gridhold
