// What makes an object an element of the interface: a rectangle placed in its parent's. Units are the canvas's, y up.
// The object's local position is the anchored position, and its local scale and z rotation apply about the pivot,
// so tweens move, scale and turn elements as they do anything else. Sizes and places are worked out when asked:
// they are never a frame late, and hold for hidden elements too. An element's world position means nothing: use its
// canvas position, and change its parent with MoveInto or with Object::Keep::Local.
#pragma once

#include <optional>

#include "engine/render/plane.h"
#include "engine/scene/component.h"

namespace gridhold::ui {

// Points of a rectangle, as shares of it.
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

class Layout;

enum Axis { kX, kY };

class Rect : public Component {
public:
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Puts that point of this rectangle on the same point of the parent's; the centre unless set.
    void SetAnchor(Vec2 anchor) { SetAnchor(anchor, anchor); }
    void SetAnchor(Vec2 ofParent, Vec2 ofSelf);
    // The point that scaling and turning keep still; the centre unless set.
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }

    // An axis that has no length and is not stretched takes its content's: the text, the picture or the laid-out
    // children.
    Vec2 Size() const { return {Length(kX), Length(kY)}; }
    float Length(Axis axis) const;
    void SetSize(Vec2 size);
    void SetLength(Axis axis, float length);
    // Follows the parent's length, less an inset at the left or bottom and one at the right or top.
    void Stretch(Axis axis, float lowInset = 0, float highInset = 0);
    // Stretches over only a part of that, in shares.
    void SetSpan(Axis axis, float from, float to);
    bool IsStretched(Axis axis) const { return axes_[axis].stretched; }

    // A floating child is left alone by its parent's row, column or grid.
    bool IsFloating() const { return floating_; }
    void SetFloating(bool floating) { floating_ = floating; }

    // Canvas space runs from (0, 0) at the view's bottom left to CanvasSize(). The position is the centre's.
    Vec2 CanvasPosition() const { return ToCanvas().origin; }
    void SetCanvasPosition(Vec2 position);
    // Becomes the last child of another element, staying where it is on the canvas.
    void MoveInto(Object& parent);
    Box2 CanvasBox() const { return ToCanvas().Apply(Box2::Around({}, Size())); }
    // The element's own frame, whose origin is its centre.
    Placement ToCanvas() const;

    // The frame within the parent's; the second is for callers that know both sizes already.
    Placement ToParent() const;
    Placement ToParent(Vec2 size, Vec2 parentSize) const;
    // Where the centre lies at anchored position zero, when anchored to that part of the parent.
    Vec2 RestingCenter(Vec2 size, const Box2& area) const;
    Rect* ParentRect() const;

private:
    struct Rule {
        float anchor = 0.5f;
        float ownAnchor = 0.5f;
        std::optional<float> length;
        bool stretched = false;
        float lowInset = 0;
        float highInset = 0;
        float from = 0;
        float to = 1;
    };

    Layout* Arranger() const;
    float Room(Axis axis) const;
    float ContentLength(Axis axis) const;

    Rule axes_[2];
    Vec2 pivot_ = kCenter;
    bool floating_ = false;
};

// The object's rectangle, added if it has none.
Rect& RectOf(Object& object);
Rect& RectOf(const Component& component);

}  // namespace gridhold::ui
