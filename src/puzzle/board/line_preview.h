// Lights up the rows and columns that the dragged shape would complete.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "puzzle/lines/line_rules.h"

namespace gridhold {

class BoardCell;
class WorldSprite;

// Where the middle of a line is at the height of its blocks' tops, and the turn that lays x along it.
Vec3 MiddleOfLine(LineDirection direction, int index);
Quat RotationOfLine(LineDirection direction);

class LinePreview : public Component {
public:
    // For a shape that would cover these cells; none hides it.
    void Show(const std::vector<BoardCell*>& covered);

private:
    struct Frame {
        LineDirection direction;
        int index;
        WorldSprite* sprite;
    };

    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Frame> frames_;
};

}  // namespace gridhold
