/*
 * Turns nodes into objects. Modifiers only queue closures; nothing touches an object until ApplyTo
 * runs the steps in order and then the finishes. A child is itself a step of its parent, so a
 * whole subtree is built, its finishes included, before the parent's own finishes run. The
 * closures must leave what they captured unchanged, because one node can be applied many times.
 * The control factories append their parts last and find them again by counting from the last
 * child.
 */
#include "engine/ui/node.h"

#include "engine/core/log.h"
#include "engine/ui/ui.h"

namespace gridhold::ui {
namespace {

constexpr float kThumbInset = 6;

// Looks the Rect up when the step runs, since no object exists while the node is being described.
template <class Change>
auto OnRect(Change change) {
    return [change](Object& object) { change(RectOf(object)); };
}

// A modifier that suits only one kind of element.
template <class T, class Change>
auto On(const char* modifier, Change change) {
    // A mismatch is logged and skipped, so the rest of the element is still built.
    return [modifier, change](Object& object) {
        if (T* component = object.Get<T>())
            change(*component);
        else
            Log::Error("{} does not apply to the element \"{}\"", modifier, object.name);
    };
}

// A control's parts are its last children.
Object& Part(Object& control, int fromLast) { return control.Child(control.ChildCount() - 1 - fromLast); }

// Anchors the content at the start of the scroll axis and stretches it across, leaving its length
// along the axis alone. These steps come after the content's own, so they override an anchor it
// was given.
Node ScrollFrame(Node content, Axis axis) {
    if (axis == kY)
        content.Anchor(kTop).StretchX();
    else
        content.Anchor(kLeft).StretchY();
    return Box(std::move(content)).Name("Scroll").Clip().CatchTouches();
}

}  // namespace

Node& Node::Name(std::string name) {
    return Step([name = std::move(name)](Object& object) { object.name = name; });
}

Node& Node::Hidden(bool hidden) {
    return Step([hidden](Object& object) { object.SetActive(!hidden); });
}

Node& Node::At(float x, float y) {
    return Step(OnRect([=](Rect& rect) { rect.SetAnchoredPosition({x, y}); }));
}

Node& Node::Anchor(Vec2 ofParent, Vec2 ofSelf) {
    return Step(OnRect([=](Rect& rect) { rect.SetAnchor(ofParent, ofSelf); }));
}

Node& Node::Width(float width) {
    return Step(OnRect([=](Rect& rect) { rect.SetLength(kX, width); }));
}

Node& Node::Height(float height) {
    return Step(OnRect([=](Rect& rect) { rect.SetLength(kY, height); }));
}

Node& Node::StretchX(float left, float right) {
    return Step(OnRect([=](Rect& rect) { rect.Stretch(kX, left, right); }));
}

Node& Node::StretchY(float top, float bottom) {
    // Rect takes the low side first, and with y up that is the bottom: StretchY(10, 40) passes 40,
    // then 10.
    return Step(OnRect([=](Rect& rect) { rect.Stretch(kY, bottom, top); }));
}

Node& Node::Pivot(Vec2 pivot) {
    return Step(OnRect([=](Rect& rect) { rect.SetPivot(pivot); }));
}

Node& Node::Scale(float x, float y) {
    return Step([=](Object& object) { object.SetLocalScale(Vec3(x, y, 1)); });
}

Node& Node::Rotate(float degrees) {
    return Step([=](Object& object) { object.SetLocalRotation(Euler(0, 0, degrees)); });
}

Node& Node::Padding(float left, float top, float right, float bottom) {
    return Step(On<Layout>("Padding", [=](Layout& layout) { layout.SetPadding({left, top, right, bottom}); }));
}

Node& Node::Justify(Vec2 point) {
    return Step(On<Layout>("Justify", [=](Layout& layout) { layout.SetJustify(point); }));
}

Node& Node::Floating() {
    return Step(OnRect([](Rect& rect) { rect.SetFloating(true); }));
}

Node& Node::Background(std::string picture) {
    return Step([picture = std::move(picture)](Object& object) {
        // After CatchTouches the element may hold an image in kTransparent, on which a picture
        // would stay invisible. Any other colour, such as that of an earlier Tint, is kept.
        Image& image = object.Ensure<Image>();
        // The unseen image that CatchTouches left.
        if (image.Picture().empty() && image.GetColor() == kTransparent) image.SetAlpha(1);
        image.SetPicture(picture);
    });
}

// Colours the element's own graphic if it has one by now, or else a Group. On a plain box, Tint
// before Background therefore lands on the Group, and after it on the new picture.
Node& Node::Tint(Color color) {
    return Step([=](Object& object) {
        if (Graphic* graphic = object.Get<Graphic>())
            graphic->SetColor(color);
        else
            object.Ensure<Group>().SetTint(color);
    });
}

Node& Node::PreserveAspect() {
    return Step(On<Image>("PreserveAspect", [](Image& image) { image.SetPreserveAspect(true); }));
}

Node& Node::Additive() {
    return Step(On<Image>("Additive", [](Image& image) { image.SetBlend(SpriteBlend::Additive); }));
}

Node& Node::Filled(FillFrom from, float amount) {
    return Step(On<Image>("Filled", [=](Image& image) {
        image.SetFillFrom(from);
        image.SetFillAmount(amount);
    }));
}

Node& Node::Gradient(Color top, Color bottom) {
    // The top colour is the text's ordinary one, so a later Tint changes the top and leaves the
    // bottom.
    return Tint(top).Step(On<Text>("Gradient", [=](Text& text) { text.SetBottomColor(bottom); }));
}

Node& Node::Outline(float width) {
    return Step(On<Text>("Outline", [=](Text& text) { text.SetOutlineWidth(width); }));
}

Node& Node::Outline(float width, Color ink) {
    return Outline(width).Step(On<Text>("Outline", [=](Text& text) { text.SetOutlineColor(ink); }));
}

Node& Node::Align(Vec2 point) {
    return Step(On<Text>("Align", [=](Text& text) { text.SetAlignment(point); }));
}

Node& Node::MinFontSize(float size) {
    return Step(On<Text>("MinFontSize", [=](Text& text) { text.SetMinFontSize(size); }));
}

Node& Node::NoWrap() {
    return Step(On<Text>("NoWrap", [](Text& text) { text.SetWraps(false); }));
}

Node& Node::Alpha(float alpha) {
    // Shares one Group with Untouchable and with Tint on an element without a graphic.
    return Step([=](Object& object) { object.Ensure<Group>().SetAlpha(alpha); });
}

Node& Node::Untouchable() {
    return Step([](Object& object) { object.Ensure<Group>().SetBlocksTouches(false); });
}

Node& Node::Clip() {
    return Step([](Object& object) { object.Ensure<Mask>(); });
}

Node& Node::SortOrder(int order) {
    return Step([=](Object& object) { object.Ensure<Canvas>().SetOrder(order); });
}

// Touches need a graphic to land on, so an element without one gets an unseen image.
Node& Node::CatchTouches() {
    return Step([](Object& object) {
        if (Graphic* graphic = object.Get<Graphic>())
            graphic->SetCatchesTouches(true);
        else
            object.Add<Image>().SetColor(kTransparent);
    });
}

Node& Node::Clickable() {
    return CatchTouches().Step([](Object& object) { object.Ensure<Button>(); });
}

// Clickable's step runs first, so the Button is there to connect to. A second OnClick connects a
// further action to the same Button and does not replace the first.
Node& Node::OnClick(std::function<void()> action) {
    return Clickable().Step(
        [action = std::move(action)](Object& object) { object.Get<Button>()->onClick.Connect(action); });
}

Node& Node::NoFeedback() {
    // A finish, not a step, so it may stand before the OnClick or Clickable that brings the
    // Control.
    return Do(On<Control>("NoFeedback", [](Control& control) { control.SetShowsFeedback(false); }));
}

Node& Node::Do(std::function<void(Object&)> finish) {
    finishes_.push_back(std::move(finish));
    return *this;
}

Node& Node::Step(std::function<void(Object&)> step) {
    steps_.push_back(std::move(step));
    return *this;
}

// The child is built where this step stands, so components from the parent's earlier steps already
// exist. Space relies on that to find the Layout of its row or column.
void Node::AddChild(Node child) {
    // Shared, so that copying a node never copies the tree under it.
    Step([child = std::make_shared<const Node>(std::move(child))](Object& object) { Build(object, *child); });
}

void Node::AddChild(const Nodes& children) {
    for (const Node& child : children) AddChild(child);
}

void Node::ApplyTo(Object& object) const {
    // Called for its effect alone, so that a node without place modifiers has its Rect before any
    // step runs.
    RectOf(object);
    for (const auto& step : steps_) step(object);
    // By now all components and children exist, which lets Ref search under the object wherever it
    // stood in the chain.
    for (const auto& finish : finishes_) finish(object);
}

Object& Build(Object& parent, const Node& node) {
    // The callback holds the node by reference, so it has to run before AddChild returns.
    return parent.AddChild("", [&node](Object& object) { node.ApplyTo(object); });
}

Node Picture(std::string picture) { return Node().With<Image>(std::move(picture)); }

Node Fill(Color color) { return Picture("").Tint(color).Stretch(); }

Node Label(std::string text, float fontSize) { return Node().With<Text>(std::move(text), fontSize); }

Node Space(float length) {
    return Node().Step([length](Object& object) {
        // Needs a parent. In a column the length becomes the height; in a row, or without a
        // Layout, the width.
        const Layout* line = object.Parent()->Get<Layout>();
        RectOf(object).SetLength(line ? line->Direction() : kX, length);
    });
}

Node Line(Axis axis, float gap) { return Node().With<Layout>(axis, gap); }

Node Grid(int columns, Vec2 cell, Vec2 gap) { return Node().With<Layout>(columns, cell, gap); }

Node Scroll(Node content, Axis axis) {
    // Runs after ScrollFrame has added the content, which is then the last child.
    return ScrollFrame(std::move(content), axis).Step([axis](Object& view) {
        view.Add<ScrollView>(&RectOf(Part(view, 0)), axis);
    });
}

// The thumb's anchor and its stretch along the axis are set here, over its own, with kThumbInset
// free at both ends. Only its thickness remains the caller's.
Node Scroll(Node content, Axis axis, Node thumb) {
    if (axis == kY)
        thumb.Anchor(kRight).StretchY(kThumbInset, kThumbInset);
    else
        thumb.Anchor(kBottom).StretchX(kThumbInset, kThumbInset);
    // Added after the content, so the thumb is part 0 and the content part 1; swapping them would
    // swap what ScrollView is given.
    return ScrollFrame(std::move(content), axis).Add(thumb.Untouchable().Hidden()).Step([axis](Object& view) {
        view.Add<ScrollView>(&RectOf(Part(view, 1)), axis, &RectOf(Part(view, 0)));
    });
}

// Counting from the end lets the track have children of its own: with two of them, the fill is
// child 2 and the knob child 3 of four.
Node SliderOf(Node track, Node fill, Node knob) {
    return track.CatchTouches().Add(std::move(fill), std::move(knob)).Step([](Object& slider) {
        slider.Add<Slider>(&RectOf(Part(slider, 1)), &RectOf(Part(slider, 0)));
    });
}

Node BarOf(Node track, Node fill) {
    // Lets touches through and passes no knob, so the Slider serves for display.
    return track.Untouchable().Add(std::move(fill)).Step([](Object& bar) {
        bar.Add<Slider>(&RectOf(Part(bar, 0)), nullptr);
    });
}

Node ToggleOf(Node face, Node mark) {
    // The mark goes in last, so part 0 finds it whatever else the face contains.
    return face.CatchTouches().Add(std::move(mark)).Step([](Object& toggle) { toggle.Add<Toggle>(&Part(toggle, 0)); });
}

// The text is searched for when the step runs, after the face's earlier steps have built its
// children. The list is handed over as a node, not as a built object.
Node DropdownOf(Node face, Node list, OptionMaker makeOption) {
    return face.CatchTouches().Step([list = std::move(list), makeOption = std::move(makeOption)](Object& dropdown) {
        dropdown.Add<Dropdown>(dropdown.GetInChildren<Text>(), list, makeOption);
    });
}

}  // namespace gridhold::ui
