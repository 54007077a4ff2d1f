// One cell of the board. It holds at most one block, and is free while nothing stands, lies or is about to land on it.
#pragma once

#include "engine/scene/object.h"

namespace gridhold {

class Block;
class WorldSprite;

class BoardCell : public Component {
public:
    enum class Look { Plain, Highlighted, Unable, Designated };

    BoardCell(int row, int col) : rowID(row), colID(col) {}

    // Builds a cell on its object.
    static BoardCell& Build(Object& root, int row, int col);

    const int rowID;
    const int colID;
    Block* placeBlock = nullptr;  // written only by PlaceBlock and ClearCell
    bool isReserved = false;      // a block is on its way here; PlaceBlock ends it
    bool isEnemy = false;
    bool isObstacle = false;
    bool canPlace = true;  // what the last test found

    Vec3 Position() const { return Owner().Position(); }
    bool IsPlaced() const { return placeBlock != nullptr; }
    // No other block may be brought here.
    bool IsTaken() const { return IsPlaced() || isReserved; }
    bool IsFree() const { return !IsTaken() && !isEnemy && !isObstacle; }
    bool CanPlace() { return canPlace = IsFree(); }

    // The cell must hold no other block.
    void PlaceBlock(Block& block);
    // The block itself is left alone.
    void ClearCell() { placeBlock = nullptr; }
    void SetObstacle() { isObstacle = true; }
    void DestroyObstacle() { isObstacle = false; }

    Look CurrentLook() const { return look_; }
    void SetHighlighting() { Show(Look::Highlighted); }
    void StopHighlighting() { Show(originLook_); }
    // For a lock: also takes the cell out from under a dragged shape.
    void UnableHighlighting();
    // Marks a cell that the tutorial wants filled; a highlight falls back to the mark.
    void DesignateCell() { Show(originLook_ = Look::Designated); }
    void CancelDesignateCell() { Show(originLook_ = Look::Plain); }

private:
    void OnContactEnter(Collider& other) override;
    Routine CheckCollider();
    void CheckMonster();
    void Show(Look look);

    Look look_ = Look::Plain;
    Look originLook_ = Look::Plain;
    WorldSprite* overlay_ = nullptr;
};

}  // namespace gridhold
