// The player's hand on the board: dragging a shape, putting it down block by block, and breaking the lines it fills.
// Dragging and placing are in game_play.cpp, lines in game_play_lines.cpp.
#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "engine/ui/pointer.h"

namespace gridhold {

class Block;
class BoardCell;
class MatchAttack;
class ShapeBlockSpawner;
class ShapeInfo;

using BoardLine = std::vector<BoardCell*>;

class GamePlay : public Single<GamePlay>, public ui::PressHandler, public ui::DragHandler {
public:
    GamePlay();

    std::vector<BoardCell*> boardGrid;  // row by row
    std::vector<BoardCell*>
        highlightingCells;               // under the dragged shape, in its blocks' order; empty if it does not fit
    Handle<ShapeInfo> currentBlockInfo;  // the lifted shape
    ShapeBlockSpawner* currentSpawner = nullptr;

    // All three lie at the origin.
    Object* shapeBlockParent = nullptr;
    Object* blockParent = nullptr;
    Object* effectParent = nullptr;
    std::vector<Object*> matchAttackPoints;

    // None outside the board.
    BoardCell* CellAt(int row, int col) const;

    // ---- Placing

    // Highlights the cells that the lifted shape would cover from `anchor`, if all of them are free.
    bool CanPlaceBlock(const BoardCell& anchor);
    bool CheckShapeCanPlace(const BoardCell& placingCell, const ShapeInfo& shape) const;
    void StopHighlightingBoard();
    void RemoveHighlightingCell(const BoardCell& cell);
    // Cancels the drag of a shape whose slot is about to lose it.
    void CheckDestroyCurrentSpawner(int destroyOrder);
    // Puts the lifted shape on the highlighted cells at once, with no landing and no line check.
    void PlaceBlock();
    // A placement or its line breaks are under way, so the board is about to change.
    bool IsSettling() const { return settling_ > 0; }

    // Locks the slot when its shape fits nowhere, and unlocks it when it does again.
    void CheckOneBlockSpawnerCanBlocksPaced(ShapeBlockSpawner& spawner) const;
    void OnUnableToPlaceShape() const;

    // ---- Lines

    void CheckBoardStatus(const std::vector<BoardCell*>& cells);
    // Empty unless every cell holds a block. A line that is already breaking does not count again.
    BoardLine GetEntireRow(int rowID) const;
    BoardLine GetEntireColumn(int columnID) const;
    // For a block that was pushed into a line: if that is full it breaks at once, and no refill follows.
    void CheckBreakHorizontalLine(int rowID);
    void CheckBreakVerticalLine(int columnID);

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnBeginDrag(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;

private:
    std::vector<BoardCell*> TargetCells(const BoardCell& anchor, const ShapeInfo& shape) const;
    void SetHighLightBoard();
    bool ReCheckCanPlaceBlock() const;
    void ResetCurrentBlockData();
    Routine PlaceBlockCoro(ShapeInfo* shape, std::vector<BoardCell*> cells);
    void PlaceSequence(Block& block, const BoardCell& cell) const;

    ObjectPool<MatchAttack> _Pool;
    Vec3 firstPos{0};
    int settling_ = 0;
};

}  // namespace gridhold
