/*
 * Answers questions about the interface from a display list that every call takes anew from
 * ListDisplay, so no answer outlives a change on the screen. Touch queries look for the topmost
 * item at a point and then for the nearest object with a handler. VisibleElements uses one list
 * both to walk the items and to probe where each control can be touched. FindFaults checks listed
 * texts and pictures, then collects what Pictures has gathered.
 */
#include "engine/ui/inspect.h"

#include <fmt/format.h>

#include "engine/render/font.h"
#include "engine/render/pictures.h"
#include "engine/ui/display_list.h"
#include "engine/ui/ui.h"

namespace gridhold::ui {
namespace {

using Kind = ElementInfo::Kind;

// The first match wins, so bare handlers come last: an object with both a Slider and a DragHandler
// is a Slider, not Touch.
std::optional<Kind> ControlKind(Object& object) {
    if (object.Get<Button>()) return Kind::Button;
    if (object.Get<Toggle>()) return Kind::Toggle;
    if (object.Get<Slider>()) return Kind::Slider;
    if (object.Get<Dropdown>()) return Kind::Dropdown;
    if (object.Get<ScrollView>()) return Kind::Scroll;
    if (object.Get<PressHandler>() || object.Get<DragHandler>() || object.Get<DropHandler>()) return Kind::Touch;
    return std::nullopt;
}

// Depth first: the object's own text, then its children in order, passing over inactive children
// and empty texts. Gives an empty string when there is none.
std::string FirstShownText(const Object& object) {
    const Text* text = object.Get<Text>();
    std::string found = text ? PlainText(text->GetText()) : "";
    for (const auto& child : object.Children()) {
        if (found.empty() && child->IsActiveSelf()) found = FirstShownText(*child);
    }
    return found;
}

// The middle if a touch there reaches the object, or else another part of it.
std::optional<Vec2> FindTouchPoint(const std::vector<DisplayItem>& display, Object& object, const Box2& box) {
    // Tried as x and y shares, 25 points in all with the middle first. In a box 200 wide the x
    // offsets are 100, 50, 150, 10 and 190.
    constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    for (float y : kShares) {
        for (float x : kShares) {
            const Vec2 point = box.At({x, y});
            Object* touched = TopmostAt(display, point);
            const Object* handler = object.Get<PressHandler>()  ? NearestWith<PressHandler>(touched)
                                    : object.Get<DragHandler>() ? NearestWith<DragHandler>(touched)
                                                                : NearestWith<DropHandler>(touched);
            if (handler == &object) return point;
        }
    }
    return std::nullopt;
}

// Named objects from the canvas down: "Canvas/Shop/Title".
std::string PathOf(const Object& object) {
    // The climb ends at the first parent without a Rect. A nameless object adds no slash:
    // "Canvas", then "", then "Title" gives "Canvas/Title".
    const std::string above = object.Parent() && object.Parent()->Get<Rect>() ? PathOf(*object.Parent()) : "";
    return above.empty() || object.name.empty() ? above + object.name : above + "/" + object.name;
}

void CheckText(const Text& text, std::vector<std::string>& faults) {
    const auto report = [&](const std::string& cause) {
        faults.push_back(fmt::format("{}: \"{}\" {}", PathOf(text.Owner()), text.GetText(), cause));
    };
    if (text.Overflows()) {
        const Vec2 room = RectOf(text).Size();
        report(fmt::format("overflows its box of {:.0f}x{:.0f}", room.x, room.y));
    }
    for (const TextLayout::Character& character : text.Fitted().characters) {
        // Reported per character, so a text with the same blank glyph twice gets two lines. Code
        // 0x20AC prints as U+20AC.
        if (Font::IsBlank(character.code))
            report(fmt::format("has no glyph for U+{:04X}", static_cast<unsigned>(character.code)));
    }
}

}  // namespace

Object* ElementAt(Vec2 point) { return TopmostAt(ListDisplay(), point); }

Object* PressTargetAt(Vec2 point) { return NearestWith<PressHandler>(ElementAt(point)); }

std::vector<ElementInfo> VisibleElements() {
    const std::vector<DisplayItem> display = ListDisplay();
    std::vector<ElementInfo> elements;
    for (const DisplayItem& item : display) {
        Object& object = *item.object;
        const Box2 box = item.placement.Apply(item.box).Intersection(item.clip);
        // Fully clipped or faded items are left out. Below, a text's own alpha is tested too but a
        // control's is not, so a control with an unseen image is still listed.
        if (box.Empty() || item.tint.a <= 0) continue;
        if (const std::optional<Kind> kind = ControlKind(object)) {
            const Control* control = object.Get<Control>();
            // An object with handlers but no Control has nothing to disable it and counts as
            // usable.
            elements.push_back({&object, *kind, box, FirstShownText(object), !control || control->IsUsable(),
                                FindTouchPoint(display, object, box)});
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic);
                   text && text->Alpha() > 0 && !text->GetText().empty()) {
            // The remaining fields keep their defaults: a text is not usable and has no touch
            // point.
            elements.push_back({&object, Kind::Text, box, PlainText(text->GetText())});
        }
    }
    return elements;
}

const char* KindName(Kind kind) {
    // Indexed by the enum's value, so the names must stay in the order of Kind.
    constexpr const char* kNames[] = {"button", "toggle", "slider", "dropdown", "scroll", "touch", "text"};
    return kNames[static_cast<int>(kind)];
}

std::vector<std::string> FindFaults() {
    std::vector<std::string> faults;
    for (const DisplayItem& item : ListDisplay()) {
        if (const auto* text = dynamic_cast<const Text*>(item.graphic)) CheckText(*text, faults);
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        if (image && !image->Picture().empty()) Pictures::Check(image->Picture());
    }
    // Taken after the loop, so that problems found by the checks above are in this same answer.
    for (std::string& problem : Pictures::TakeProblems()) faults.push_back(std::move(problem));
    return faults;
}

}  // namespace gridhold::ui
