// The part of an element that is seen. An element has at most one; children are drawn over it, in order.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect.h"

namespace gridhold {
class SpriteBatch;
}

namespace gridhold::ui {

class Graphic : public Component {
public:
    // Multiplies what is drawn.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // The whole rectangle catches touches, however transparent it is drawn.
    bool CatchesTouches() const { return catchesTouches_; }
    void SetCatchesTouches(bool catches) { catchesTouches_ = catches; }

    // `box` is the rectangle in the frame that `placement` puts on the canvas. `tint` comes from the groups and
    // controls above, and does not include the graphic's own colour.
    virtual void Draw(SpriteBatch& batch, const Box2& box, const Placement& placement, Color tint) = 0;
    // The length that the rectangle takes when it is given none.
    virtual float NaturalLength(Axis) const { return 0; }

private:
    Color color_{1, 1, 1, 1};
    bool catchesTouches_ = true;
};

}  // namespace gridhold::ui
