// Layouts as values. A Node describes an element and its children; Build makes the objects, as often as wanted.
//
//     ui::Node ShopLayout(Shop& shop) {
//         return ui::Box(
//             ui::Picture("page").Stretch(),
//             ui::Label("Shop", 78).Anchor(ui::kTop).At(0, -40).Ref(shop.title),
//             ui::Scroll(ui::Grid(3, {300, 380}, {24, 24}).Ref(shop.offers)).Stretch(40, 180, 40, 200),
//             ui::Picture("icon_close").Size(96).Anchor(ui::kTopRight).OnClick(Bind(shop, &Shop::Close)));
//     }
//     Shop& shop = ui::Build<Shop>(canvas, ShopLayout);
//
// Units are the canvas's, y up. Modifiers apply in order, so a later one overrides an earlier. The whole tree is
// built, and every Ref filled, before any of it becomes active.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/picture_paint.h"
#include "engine/scene/object.h"
#include "engine/ui/rect.h"

namespace gridhold::ui {

class Node;
using Nodes = std::vector<Node>;

// Wherever children are taken, a list of them may stand among single ones.
template <class T>
concept Child = std::convertible_to<T, const Node&> || std::convertible_to<T, const Nodes&>;

class Node {
public:
    // The name that the pilot taps and that lookups find.
    Node& Name(std::string name);
    Node& Hidden(bool hidden = true);

    // Place. With no size an element takes its content's (see rect.h).
    Node& At(float x, float y);
    Node& At(Vec2 position) { return At(position.x, position.y); }
    Node& Anchor(Vec2 anchor) { return Anchor(anchor, anchor); }
    Node& Anchor(Vec2 ofParent, Vec2 ofSelf);
    Node& Size(float width, float height) { return Width(width).Height(height); }
    Node& Size(Vec2 size) { return Size(size.x, size.y); }
    Node& Size(float side) { return Size(side, side); }
    Node& Width(float width);
    Node& Height(float height);
    Node& Stretch(float inset = 0) { return Stretch(inset, inset, inset, inset); }
    Node& Stretch(float left, float top, float right, float bottom) {
        return StretchX(left, right).StretchY(top, bottom);
    }
    Node& StretchX(float left = 0, float right = 0);
    Node& StretchY(float top = 0, float bottom = 0);
    Node& Pivot(Vec2 pivot);
    Node& Scale(float scale) { return Scale(scale, scale); }
    Node& Scale(float x, float y);
    Node& Rotate(float degrees);  // Anticlockwise.

    // Rows, columns and grids.
    Node& Padding(float all) { return Padding(all, all, all, all); }
    Node& Padding(float left, float top, float right, float bottom);
    Node& Justify(Vec2 point);
    Node& Floating();  // On a child: the parent's layout leaves it alone.

    // Pictures and texts.
    Node& Background(std::string picture);  // Gives a box, row, column or grid a picture of its own.
    Node& Tint(Color color);
    Node& PreserveAspect();
    Node& Additive();
    Node& Filled(FillFrom from, float amount = 1);
    Node& Gradient(Color top, Color bottom);
    Node& Outline(float width);
    Node& Outline(float width, Color ink);
    Node& Align(Vec2 point);
    Node& MinFontSize(float size);
    Node& NoWrap();

    // The element with everything under it.
    Node& Alpha(float alpha);  // Adds a Group, to Ref and fade.
    Node& Untouchable();       // Adds a Group that lets touches through.
    Node& Clip();
    Node& SortOrder(int order);  // Adds a Canvas.

    // Touch. Pictures and fills catch touches; boxes and texts do only after one of these.
    Node& CatchTouches();
    Node& Clickable();  // Adds a Button.
    Node& OnClick(std::function<void()> action);
    Node& NoFeedback();

    template <Child... Children>
    Node& Add(Children&&... children) {
        (AddChild(std::forward<Children>(children)), ...);
        return *this;
    }

    // Adds a component of the game's.
    template <class T, class... Arguments>
    Node& With(Arguments... arguments) {
        return Step([=](Object& object) { object.Add<T>(arguments...); });
    }

    // Fills a pointer or handle, or appends to a list, with the object or with the first T on or under it.
    template <class T>
    Node& Ref(T*& target) {
        return Do([&target](Object& object) { target = Find<T>(object); });
    }
    template <class T>
    Node& Ref(Handle<T>& target) {
        return Do([&target](Object& object) { target = Find<T>(object); });
    }
    template <class T>
    Node& Ref(std::vector<T*>& list) {
        return Do([&list](Object& object) { list.push_back(Find<T>(object)); });
    }

    // Runs once the element has its components and children, before it is active.
    Node& Do(std::function<void(Object&)> finish);
    // Runs in order with the modifiers; for writing new ones.
    Node& Step(std::function<void(Object&)> step);

    // Dresses an existing object as this node, whether it is active or not.
    void ApplyTo(Object& object) const;

private:
    template <class T>
    static T* Find(Object& object) {
        if constexpr (std::same_as<T, Object>)
            return &object;
        else
            return object.GetInChildren<T>();
    }

    void AddChild(Node child);
    void AddChild(const Nodes& children);

    std::vector<std::function<void(Object&)>> steps_;
    std::vector<std::function<void(Object&)>> finishes_;
};

// Makes the elements as the last child of `parent`.
Object& Build(Object& parent, const Node& node);

// An element with a component T, laid out by `layout(T&)`: how a screen or a tile is handed its parts.
template <class T, class Function, class... Arguments>
Node Widget(Function layout, Arguments... arguments) {
    return Node().Step([=](Object& object) { Node(layout(object.Add<T>(arguments...))).ApplyTo(object); });
}

template <class T, class Function, class... Arguments>
T& Build(Object& parent, Function layout, Arguments... arguments) {
    return *Build(parent, Widget<T>(layout, arguments...)).template Get<T>();
}

// An unseen holder that fills its parent unless given a size. In a row or column it takes up the spare room.
template <Child... Children>
Node Box(Children&&... children) {
    return Node().Stretch().Add(std::forward<Children>(children)...);
}

// The root of a screen: Build(SceneRoot(), Screen(order, ...)).
template <Child... Children>
Node Screen(int sortOrder, Children&&... children) {
    return Box(std::forward<Children>(children)...).Name("Canvas").SortOrder(sortOrder);
}

Node Picture(std::string picture);
// A plain colour that fills its parent unless given a size.
Node Fill(Color color);
Node Label(std::string text, float fontSize);
// A fixed gap in a row or column.
Node Space(float length);

Node Line(Axis axis, float gap);
template <Child... Children>
Node Row(float gap, Children&&... children) {
    return Line(kX, gap).Add(std::forward<Children>(children)...);
}
template <Child... Children>
Node Column(float gap, Children&&... children) {
    return Line(kY, gap).Add(std::forward<Children>(children)...);
}
Node Grid(int columns, Vec2 cell, Vec2 gap);

// A ScrollView that fills its parent unless given a size. `content` (a column or grid, say) is stretched across it.
// The thumb needs only a picture and a thickness; it runs along the right or bottom edge.
Node Scroll(Node content, Axis axis = kY);
Node Scroll(Node content, Axis axis, Node thumb);

// A Slider. `track` gives the size; `fill` is stretched inside it, with any insets it was given; `knob` has a size.
Node SliderOf(Node track, Node fill, Node knob);
// A Slider that only shows its value.
Node BarOf(Node track, Node fill);
Node ToggleOf(Node face, Node mark);

using OptionMaker = std::function<Node(const std::string& label, bool chosen)>;
// A Dropdown. The first text in `face` shows the choice; `list` is an empty column, made as wide as the face.
Node DropdownOf(Node face, Node list, OptionMaker makeOption);

}  // namespace gridhold::ui
