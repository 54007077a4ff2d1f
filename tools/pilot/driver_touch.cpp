// The driver's fingers and eyes.
#include <algorithm>

#include "engine/core/format.h"
#include "engine/host/headless_host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "pilot/driver.h"

namespace gridhold {
namespace {

using Phase = TouchEvent::Phase;

constexpr double kWindowOpening = 0.25;
constexpr int kMostScrolls = 80;

void Collect(Object& parent, std::string_view name, std::vector<Object*>& found) {
    for (const auto& child : parent.Children()) {
        // An inactive or doomed object hides everything below it, as its children are not visited.
        if (!child->IsActive() || child->IsDoomed()) continue;
        // One object can lie below several matches. For "A/B" with one A inside another, a B in
        // the inner one is reached from both but must count once for the index.
        if (child->name == name && std::ranges::find(found, child.get()) == found.end()) found.push_back(child.get());
        Collect(*child, name, found);
    }
}

// The active objects that a path such as "Offers/Tile#2" names, in the order of the tree.
std::vector<Object*> Matches(std::string_view path) {
    // The search starts at the root and narrows step by step. A step matches at any depth below
    // the one before, so a path may leave out ancestors.
    std::vector<Object*> matches{&World::Get().Root()};
    for (const std::string& step : Split(path, '/')) {
        const std::vector<std::string> nameAndIndex = Split(step, '#');
        std::vector<Object*> below;
        for (Object* match : matches) Collect(*match, nameAndIndex[0], below);
        matches = std::move(below);
        if (nameAndIndex.size() == 1) continue;
        // The index counts from 0 over all matches of this step, whichever parent they have:
        // "Tile#2" is the third Tile. Text that is no number becomes -1 and so matches nothing.
        const int index = ParseInt(nameAndIndex[1]).value_or(-1);
        if (index < 0 || index >= std::ssize(matches)) return {};
        matches = {matches[index]};
    }
    return matches;
}

// What is on screen of some objects and of all below them.
std::vector<ui::ElementInfo> ElementsOf(const std::vector<Object*>& objects) {
    // Without objects nothing would remain anyway, so the survey of the screen is spared.
    if (objects.empty()) return {};
    std::vector<ui::ElementInfo> elements = ui::VisibleElements();
    std::erase_if(elements, [&](const ui::ElementInfo& element) {
        return std::ranges::none_of(objects, [&](const Object* object) { return element.object->IsWithin(*object); });
    });
    return elements;
}

bool IsControl(const ui::ElementInfo& element) { return element.kind != ui::ElementInfo::Kind::Text; }

// Where a finger reaches the first control that it can, among those on or nearest below each of the objects.
Result<Vec2> TouchPoint(const std::vector<Object*>& objects) {
    // The message tells of the last control that was tried, and stays "hidden" when no object has
    // a control on screen.
    const char* obstacle = "hidden";
    for (Object* object : objects) {
        const std::vector<ui::ElementInfo> elements = ElementsOf({object});
        // Only the first control of each object is tried. If that one is covered or disabled, the
        // search moves to the next object, not to another control in the same one.
        const auto control = std::ranges::find_if(elements, IsControl);
        if (control == elements.end()) continue;
        if (control->usable && control->touchPoint) return ui::CanvasToScreen(*control->touchPoint);
        obstacle = control->usable ? "covered" : "disabled";
    }
    return Failure{obstacle};
}

bool TapFirst(Driver& driver, std::string_view name, const std::vector<Object*>& objects) {
    const Result<Vec2> point = TouchPoint(objects);
    if (!point) return driver.Fault(fmt::format("cannot tap {}: it is {}", name, point.Error().message));
    // The tap goes to a screen point, not to the object, so the game handles it like a finger.
    driver.TapAt(*point);
    driver.Wait(kWindowOpening);
    return true;
}

}  // namespace

bool Driver::Until(std::string_view name, double patience) {
    // Everything is looked up again on each test, because objects may come and go between frames.
    const auto ready = [&] {
        const std::vector<Object*> objects = Matches(name);
        const std::vector<ui::ElementInfo> elements = ElementsOf(objects);
        const bool namesControl = std::ranges::any_of(elements, [&](const ui::ElementInfo& element) {
            // The front is read only for an element, and there are none when no object matched.
            // Comparing names tells a control from a panel that merely holds one; for the panel,
            // being in sight is enough.
            return IsControl(element) && element.object->name == objects.front()->name;
        });
        return namesControl ? CanTap(name) : Sees(name);
    };
    return Until(name, ready, patience);
}

bool Driver::Tap(std::string_view name) { return TapFirst(*this, name, Matches(name)); }

bool Driver::Tap(Object& control) { return TapFirst(*this, control.name, {&control}); }

void Driver::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

bool Driver::ScrollTo(std::string_view name) {
    // A handle, because frames run inside the loop and the target may be destroyed meanwhile; the
    // loop tests it on each turn.
    const Handle<Object> target = Find(name);
    const ui::ScrollView* list = target ? target->GetInParents<ui::ScrollView>() : nullptr;
    for (int scrolls = 0; list && target && scrolls < kMostScrolls; ++scrolls) {
        const Box2 view = ui::RectOf(*list).CanvasBox();
        const Box2 box = ui::RectOf(*target).CanvasBox();
        if (view.Contains(box.Center()) && CanTap(name)) return true;
        const Vec2 reach = view.Size() * 0.3f;
        // The pull is limited to 30% of the view each way. In a view 1000 high with its centre at
        // 500, a target at 1500 gives -300, so the finger goes from 800 to 350 and stays inside
        // the list.
        const Vec2 pull = glm::clamp(view.Center() - box.Center(), -reach, reach);
        Press(ui::CanvasToScreen(view.Center() - pull));
        MoveTo(ui::CanvasToScreen(view.Center() + pull * 0.5f), 0.1);
        Wait(0.3);  // A finger at rest does not fling the list.
        Release();
        // Gives the list time to settle before the boxes are measured again.
        Wait(0.3);
    }
    return Fault(fmt::format("cannot scroll to {}", name));
}

void Driver::Back() {
    Host().PressBack();
    Frame();
    Wait(kWindowOpening);
}

void Driver::Press(Vec2 point) {
    // The point is remembered, since MoveTo starts from it and Release lifts the finger there.
    Host().Touch(Phase::Down, finger_ = point);
    Frame();
}

void Driver::MoveTo(Vec2 point, double seconds) {
    const Vec2 from = finger_;
    // At least one frame, so that a move of zero seconds still reaches its goal.
    const int frames = std::max(RoundHalfEven(seconds / HeadlessHost::kFrameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the fixed start, so rounding does not add up. Four frames give 1/4, 2/4,
        // 3/4 and 1, and the last lands on the point itself.
        finger_ = glm::mix(from, point, static_cast<float>(frame) / static_cast<float>(frames));
        Host().Touch(Phase::Move, finger_);
        Frame();
    }
}

void Driver::Release() {
    Host().Touch(Phase::Up, finger_);
    Frame();
}

Object* Driver::Find(std::string_view name) const {
    const std::vector<Object*> objects = Matches(name);
    return objects.empty() ? nullptr : objects.front();
}

bool Driver::Sees(std::string_view name) const {
    return std::ranges::any_of(Matches(name), [](const Object* object) {
        const ui::Rect* rect = object->Get<ui::Rect>();
        // Touching the canvas area is enough. Unlike CanTap, this does not ask whether something
        // covers the element.
        return rect && rect->CanvasBox().Overlaps({Vec2{0}, ui::CanvasSize()});
    });
}

bool Driver::CanTap(std::string_view name) const { return static_cast<bool>(TouchPoint(Matches(name))); }

bool Driver::Reads(std::string_view text) const {
    return std::ranges::any_of(ui::VisibleElements(), [&](const ui::ElementInfo& element) {
        return element.text.find(text) != std::string::npos;
    });
}

std::string Driver::TextOf(std::string_view name) const {
    const Object* object = Find(name);
    // A missing object and one without a text both end as an empty string.
    const ui::Text* text = object ? object->GetInChildren<ui::Text>() : nullptr;
    return text ? text->GetText() : "";
}

Vec2 Driver::CenterOf(Object& element) const { return ui::CanvasToScreen(ui::RectOf(element).CanvasPosition()); }

}  // namespace gridhold
