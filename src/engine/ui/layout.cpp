/*
 * Places children by comparing the element's size and its children's handles, order and sizes with
 * those of the last pass, and moving them only when something differs. Enabled layouts stand in
 * one shared list that ArrangeShown walks. Changing the padding or justification forgets the last
 * pass, which forces a new one. A line and a grid each work out a child's wanted centre and
 * subtract its resting centre to get the anchored position.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace gridhold::ui {
namespace {

std::vector<Layout*> shownLayouts;

}  // namespace

Layout::Layout(Axis axis, float gap) : axis_(axis), gap_(gap) {}

// At least one column: IsGrid tests for more than 0, and the grid code divides by the count.
Layout::Layout(int columns, Vec2 cell, Vec2 gap)
    : columns_(std::max(columns, 1)), cell_(cell), gap_(gap), justify_(kTop) {}

void Layout::SetPadding(Insets padding) {
    padding_ = padding;
    // An empty record differs from any list of children, so the next Arrange places them again
    // even if no size changed.
    members_.clear();
}

void Layout::SetJustify(Vec2 point) {
    justify_ = point;
    members_.clear();
}

void Layout::OnEnable() {
    // A child may have been lent to another parent meanwhile, and have come back with a position from there.
    members_.clear();
    shownLayouts.push_back(this);
}

// The list holds plain pointers, so a layout must leave it before it is destroyed.
void Layout::OnDisable() { std::erase(shownLayouts, this); }

void Layout::ArrangeShown() {
    for (Layout* layout : shownLayouts) layout->Arrange();
}

void Layout::Arrange() {
    const Vec2 size = RectOf(*this).Size();
    std::vector<Member> members;
    members.reserve(members_.size());
    for (Rect* child : Children()) members.push_back({child, child->Size()});
    // Positions are not compared, which is why a child moved or tweened in between stays where it
    // is.
    if (size == size_ && members == members_) return;
    size_ = size;
    // Stored before placing, because PlaceInLine and PlaceInGrid read members_.
    members_ = std::move(members);
    const Box2 area = Inside(size);
    if (IsGrid())
        PlaceInGrid(area);
    else
        PlaceInLine(area);
}

float Layout::ContentLength(Axis axis) const {
    const std::vector<Rect*> children = Children();
    if (IsGrid()) return GridExtent(static_cast<int>(children.size()))[axis] + Padding(axis);
    if (axis == axis_) return RigidLength(children) + Padding(axis);
    float longest = 0;
    for (const Rect* child : children) {
        // A stretched child takes its length from this element, so counting it would be circular.
        if (!child->IsStretched(axis)) longest = std::max(longest, child->Length(axis));
    }
    return longest + Padding(axis);
}

float Layout::Room(Axis axis) const {
    if (IsGrid()) return cell_[axis];
    const float room = RectOf(*this).Length(axis) - Padding(axis);
    if (axis != axis_) return room;
    const std::vector<Rect*> children = Children();
    const auto stretched =
        std::ranges::count_if(children, [axis](const Rect* child) { return child->IsStretched(axis); });
    // With a room of 500, gaps of 10, two rigid children of 100 and two stretched ones,
    // RigidLength is 230 and each stretched child gets 135. The minimum of 1 avoids dividing by
    // zero.
    return (room - RigidLength(children)) / std::max(1.0f, static_cast<float>(stretched));
}

Box2 Layout::Inside(Vec2 size) const {
    // Measured from the element's centre with y up, so the bottom inset raises the minimum and the
    // top inset lowers the maximum.
    return {-size * 0.5f + Vec2(padding_.left, padding_.bottom), size * 0.5f - Vec2(padding_.right, padding_.top)};
}

float Layout::Padding(Axis axis) const {
    return axis == kX ? padding_.left + padding_.right : padding_.top + padding_.bottom;
}

std::vector<Rect*> Layout::Children() const {
    std::vector<Rect*> children;
    children.reserve(Owner().Children().size());
    for (const auto& child : Owner().Children()) {
        Rect* rect = child->IsActiveSelf() && !child->IsDoomed() ? child->Get<Rect>() : nullptr;
        if (rect && !rect->IsFloating()) children.push_back(rect);
    }
    return children;
}

float Layout::RigidLength(const std::vector<Rect*>& children) const {
    // Starts one gap short, since each child adds one: three children have two gaps. Stretched
    // children add their gap but no length.
    float length = children.empty() ? 0 : -gap_[axis_];
    for (const Rect* child : children) length += gap_[axis_] + (child->IsStretched(axis_) ? 0 : child->Length(axis_));
    return length;
}

Vec2 Layout::GridExtent(int count) const {
    // Seven children in 3 columns take 3 rows; cells of 100x50 with gaps of 10 give 320x170. With
    // no children the height would be minus one gap, hence the floor of 0.
    return glm::max(Vec2(columns_, (count + columns_ - 1) / columns_) * (cell_ + gap_) - gap_, Vec2(0));
}

void Layout::PlaceInLine(const Box2& area) {
    // Room is negative when the rigid children overflow; stretched ones then get 0.
    const float stretchedRoom = std::max(0.0f, Room(axis_));
    const auto roomOf = [&](const Member& member) {
        return member.rect->IsStretched(axis_) ? stretchedRoom : member.size[axis_];
    };
    float total = -gap_[axis_];
    for (const Member& member : members_) total += roomOf(member) + gap_[axis_];

    const float direction = axis_ == kX ? 1 : -1;
    // The spare length is shared out by justify_. It may be negative: 300 in an area of 200 at 0.5
    // sticks out 50 at both ends.
    const float low = area.min[axis_] + (area.Size()[axis_] - total) * justify_[axis_];
    // A column starts at its upper end and steps downwards.
    float edge = axis_ == kX ? low : low + total;
    for (const Member& member : members_) {
        const float resting = member.rect->RestingCenter(member.size, area)[axis_];
        // Only the coordinate along the line is replaced; the other keeps the child's own value.
        Vec2 position = member.rect->Owner().LocalPosition();
        position[axis_] = edge + direction * roomOf(member) / 2 - resting;
        member.rect->SetAnchoredPosition(position);
        edge += direction * (roomOf(member) + gap_[axis_]);
    }
}

void Layout::PlaceInGrid(const Box2& area) {
    const int count = static_cast<int>(members_.size());
    const Vec2 extent = GridExtent(count);
    const Vec2 topLeft = area.min + (area.Size() - extent) * justify_ + Vec2(0, extent.y);
    for (int i = 0; i < count; ++i) {
        const Member& member = members_[static_cast<std::size_t>(i)];
        // Above 0 only in a short last row. For 7 children in 3 columns, i = 6 gives 9 - 7 = 2
        // free cells, an indent of one cell; i = 3 gives -1, raised to 0.
        const int freeCells = std::max(0, (i / columns_ + 1) * columns_ - count);
        const float indent = justify_ == kCenter ? static_cast<float>(freeCells) / 2 : 0;
        const Vec2 place = Vec2(i % columns_, i / columns_) + Vec2(indent, 0);
        // Rows count downwards while y points up, so the y part is negated.
        const Vec2 center = topLeft + Vec2(1, -1) * (place * (cell_ + gap_) + cell_ * 0.5f);
        member.rect->SetAnchoredPosition(center - member.rect->RestingCenter(member.size, area));
    }
}

}  // namespace gridhold::ui
