// The player's hand on the board: dragging a shape, putting it down block by block, and breaking the lines it fills.
// Dragging and placing are in game_play.cpp, lines in game_play_lines.cpp.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "engine/scene/pool.h"
#include "engine/ui/pointer.h"
#include "puzzle/lines/line_rules.h"

namespace gridhold {

class Block;
class BoardCell;
class LinePreview;
class MatchAttack;
class ShapeBlockSpawner;
class ShapeInfo;
struct ShapeBlock;

using BoardLine = std::vector<BoardCell*>;

class GamePlay : public Single<GamePlay>, public ui::PressHandler, public ui::DragHandler {
public:
    GamePlay();

    std::vector<BoardCell*> boardGrid;  // row by row
    // Under the dragged shape, in its blocks' order; empty if it does not fit.
    std::vector<BoardCell*> highlightingCells;
    Handle<ShapeInfo> currentBlockInfo;  // the lifted shape
    ShapeBlockSpawner* currentSpawner = nullptr;

    // All three lie at the origin.
    Object* shapeBlockParent = nullptr;
    Object* blockParent = nullptr;
    Object* effectParent = nullptr;
    std::vector<Object*> matchAttackPoints;
    LinePreview* linePreview = nullptr;

    // None outside the board.
    BoardCell* CellAt(int row, int col) const;
    BoardLine CellsOf(LineDirection direction, int index) const;

    // ---- Placing

    // Where on the screen a finger that started on the middle of a slot is, when the shape is over `goal`.
    static Vec2 FingerForDrop(Vec3 slot, Vec3 goal);
    // Highlights the cells that the lifted shape would cover from `anchor`, if all of them are free.
    bool CanPlaceBlock(const BoardCell& anchor);
    bool CheckShapeCanPlace(const BoardCell& placingCell, const ShapeInfo& shape) const;
    void SetHighLightBoard() const;
    void StopHighlightingBoard();
    void RemoveHighlightingCell(const BoardCell& cell);
    // Shows the line as locked for a time, and takes it out from under a dragged shape.
    void LockLine(LineDirection direction, int index, float time);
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
    // The blocks of a full line, as they stood when it was found.
    struct FullLine {
        LineDirection direction;
        int index;
        std::vector<Handle<Block>> blocks;
    };

    BoardCell* TargetCell(const BoardCell& anchor, const ShapeInfo& shape, const ShapeBlock& part) const;
    void FollowShape();
    bool ReCheckCanPlaceBlock() const;
    ShapeInfo& TakeCurrentShape();
    void ResetCurrentBlockData();
    Routine PlaceBlockCoro(ShapeInfo* shape, std::vector<BoardCell*> cells);
    void PlaceSequence(Block& block, const BoardCell& cell) const;

    std::optional<FullLine> FindFullLine(LineDirection direction, int index) const;
    Routine BreakAllCompletedLines(std::vector<FullLine> rows, std::vector<FullLine> columns);
    // Leaves the blocks on `commonCell` to the columns that cross it there.
    void BreakHorizontalLine(const FullLine& row, const BoardLine& commonCell = {}) { BreakLine(row, commonCell); }
    void BreakVerticalLine(const FullLine& column) { BreakLine(column, {}); }
    void BreakLine(const FullLine& line, const BoardLine& spared);
    void FireMatchAttack(int att, float damage);
    void BossMatchAttack(Vec3 position, float damage, LineDirection dirType, int att) const;

    ObjectPool<MatchAttack> _Pool;
    Vec3 firstPos{0};
    int settling_ = 0;
    std::bitset<kBoardSide> breakingColumns_;
};

}  // namespace gridhold
