// Arranges an element's shown children in a row, a column or a grid, by setting their anchored positions whenever
// their number, order or sizes change; in between they may be moved or tweened freely.
// Across a row or column each child keeps its own anchor and position. A child stretched along it shares the room
// that the others leave, and one stretched in a grid fills its cell. With no size of its own the element fits them.
#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace gridhold::ui {

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

class Layout : public Component {
public:
    // A row (kX), left to right, or a column (kY), top to bottom.
    Layout(Axis axis, float gap);
    // A grid, filled row by row from the top. A short row starts at the left, unless the grid is justified to kCenter.
    Layout(int columns, Vec2 cell, Vec2 gap);

    Axis Direction() const { return axis_; }
    void SetPadding(Insets padding);
    // Where the children gather when there is room to spare: the centre, or for a grid the top, unless set.
    void SetJustify(Vec2 point);

    // Brings the children's positions up to date. Asking a Rect for its place does this too.
    void Arrange();
    static void ArrangeShown();

    float ContentLength(Axis axis) const;
    // The length that a stretched child has to fill.
    float Room(Axis axis) const;
    // What the padding leaves of the element; the children are anchored to this.
    Box2 Inside(Vec2 size) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Member {
        Handle<Rect> rect;
        Vec2 size;

        bool operator==(const Member&) const = default;
    };

    bool IsGrid() const { return columns_ > 0; }
    float Padding(Axis axis) const;
    std::vector<Rect*> Children() const;
    float RigidLength(const std::vector<Rect*>& children) const;
    Vec2 GridExtent(int count) const;
    void PlaceInLine(const Box2& area);
    void PlaceInGrid(const Box2& area);

    Axis axis_ = kX;
    int columns_ = 0;
    Vec2 cell_{};
    Vec2 gap_{};
    Insets padding_;
    Vec2 justify_ = kCenter;

    // What the positions were last worked out from.
    std::vector<Member> members_;
    Vec2 size_{};
};

}  // namespace gridhold::ui
