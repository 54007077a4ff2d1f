/*
 * Answers each question about size and place from the rules held here, the parent and the content.
 * Stretched lengths come down from the parent's room, unset ones come up from the content, and
 * frames are multiplied from the canvas down to the element. Where the parent has a layout, it
 * arranges before a position is read.
 */
#include "engine/ui/rect.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace gridhold::ui {

Vec2 Rect::AnchoredPosition() const {
    if (Layout* layout = Arranger()) layout->Arrange();
    return Owner().LocalPosition();
}

void Rect::SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition({position, 0}); }

void Rect::SetAnchor(Vec2 ofParent, Vec2 ofSelf) {
    for (Axis axis : {kX, kY}) {
        axes_[axis].anchor = ofParent[axis];
        axes_[axis].ownAnchor = ofSelf[axis];
    }
}

float Rect::Length(Axis axis) const {
    const Rule& rule = axes_[axis];
    // With room for 400, insets of 20 and 30 and a span from 0.25 to 0.75, the length is 350 * 0.5
    // = 175. Insets wider than the room give 0.
    if (rule.stretched) return std::max(0.0f, Room(axis) - rule.lowInset - rule.highInset) * (rule.to - rule.from);
    return rule.length ? *rule.length : ContentLength(axis);
}

void Rect::SetSize(Vec2 size) {
    for (Axis axis : {kX, kY}) SetLength(axis, size[axis]);
}

void Rect::SetLength(Axis axis, float length) {
    // The insets and the span stay in the rule, unused until the axis is stretched again.
    axes_[axis].stretched = false;
    axes_[axis].length = length;
}

void Rect::Stretch(Axis axis, float lowInset, float highInset) {
    axes_[axis].stretched = true;
    axes_[axis].lowInset = lowInset;
    axes_[axis].highInset = highInset;
}

void Rect::SetSpan(Axis axis, float from, float to) {
    axes_[axis].stretched = true;
    axes_[axis].from = from;
    axes_[axis].to = to;
}

void Rect::SetCanvasPosition(Vec2 position) {
    const Placement parent = ParentRect() ? ParentRect()->ToCanvas() : Placement{};
    // Moves by the difference of two points in the parent's frame, so anchor, pivot and size need
    // not be undone.
    SetAnchoredPosition(AnchoredPosition() + parent.Unapply(position) - parent.Unapply(CanvasPosition()));
}

void Rect::MoveInto(Object& parent) {
    // Read before the parent changes, because the same local position means another place under
    // the new one.
    const Vec2 position = CanvasPosition();
    Owner().SetParent(parent, Object::Keep::Local);
    SetCanvasPosition(position);
}

Placement Rect::ToCanvas() const {
    const Rect* parent = ParentRect();
    return (parent ? parent->ToCanvas() : Placement{.origin = CanvasSize() * 0.5f}) * ToParent();
}

Placement Rect::ToParent() const {
    if (Layout* layout = Arranger()) layout->Arrange();
    const Rect* parent = ParentRect();
    return ToParent(Size(), parent ? parent->Size() : CanvasSize());
}

Placement Rect::ToParent(Vec2 size, Vec2 parentSize) const {
    const Object& object = Owner();
    // Turned about x or y, a card is seen foreshortened.
    const Vec2 x = Vec2(object.LocalRotation() * Vec3(object.LocalScale().x, 0, 0));
    const Vec2 y = Vec2(object.LocalRotation() * Vec3(0, object.LocalScale().y, 0));
    // From the centre to the pivot. Adding it and taking off its scaled and turned self keeps the
    // pivot still: at width 100, pivot 0 and scale 2, the centre moves by -50 + 100 = 50, and the
    // left edge stays at -50.
    const Vec2 pivot = (pivot_ - 0.5f) * size;
    const Layout* layout = Arranger();
    const Box2 area = layout ? layout->Inside(parentSize) : Box2::Around({}, parentSize);
    return {RestingCenter(size, area) + Vec2(object.LocalPosition()) + pivot - x * pivot.x - y * pivot.y, x, y};
}

Vec2 Rect::RestingCenter(Vec2 size, const Box2& area) const {
    Vec2 center = area.Center();
    const Vec2 parentSize = area.Size();
    for (Axis axis : {kX, kY}) {
        const Rule& rule = axes_[axis];
        const float inner = parentSize[axis] - rule.lowInset - rule.highInset;
        // In a parent 400 wide, insets of 20 and 30 put the centre at -5, for a span from -180 to
        // 170. Unstretched, a width of 100 anchored right on right rests at 200 - 50 = 150.
        center[axis] += rule.stretched ? (rule.lowInset - rule.highInset + inner * (rule.from + rule.to - 1)) / 2
                                       : (rule.anchor - 0.5f) * parentSize[axis] - (rule.ownAnchor - 0.5f) * size[axis];
    }
    return center;
}

Rect* Rect::ParentRect() const { return Owner().Parent() ? Owner().Parent()->Get<Rect>() : nullptr; }

Layout* Rect::Arranger() const { return Owner().Parent() && !floating_ ? Owner().Parent()->Get<Layout>() : nullptr; }

float Rect::Room(Axis axis) const {
    if (const Layout* layout = Arranger()) return layout->Room(axis);
    const Rect* parent = ParentRect();
    return parent ? parent->Length(axis) : CanvasSize()[axis];
}

float Rect::ContentLength(Axis axis) const {
    // A layout goes before a graphic, so a picture with laid-out children takes their length.
    if (const Layout* layout = Owner().Get<Layout>()) return layout->ContentLength(axis);
    const Graphic* graphic = Owner().Get<Graphic>();
    return graphic ? graphic->NaturalLength(axis) : 0;
}

Rect& RectOf(Object& object) { return object.Ensure<Rect>(); }

Rect& RectOf(const Component& component) { return RectOf(component.Owner()); }

}  // namespace gridhold::ui
