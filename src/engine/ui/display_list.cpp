/*
 * Walks each shown canvas depth first and writes its elements into one list, parents before
 * children. Placement, clip, tint and touchability are handed down by copying the parent's item,
 * so a change made to an item before its children are added reaches all of them. Hit testing reads
 * the same list from the back, which makes the element drawn last the first to be asked.
 */
#include "engine/ui/display_list.h"

#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace gridhold::ui {
namespace {

// How far badges and glows may hang outside a tile that is otherwise out of view.
constexpr float kOverhang = 60;

template <class T>
T* Live(const Object& object) {
    T* component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

void ApplyGroup(const Object& object, DisplayItem& item) {
    if (const Group* group = Live<Group>(object)) {
        item.tint = item.tint * group->Tint();
        item.touchable = item.touchable && group->BlocksTouches();
    }
}

class Lister {
public:
    explicit Lister(Feedback feedback) : feedback_(feedback) {}

    void AddCanvas(const Canvas& canvas) {
        const Rect& rect = RectOf(canvas);
        DisplayItem item{.object = &canvas.Owner(),
                         .box = Box2::Around({}, rect.Size()),
                         .placement = rect.ToCanvas(),
                         .clip = view_};
        // The walk down starts at the canvas, so groups above it are applied here; the canvas's
        // own group is left to Add. The clip is the whole view, which frees a nested canvas from
        // masks above it.
        for (const Object* above = item.object->Parent(); above; above = above->Parent()) ApplyGroup(*above, item);
        Add(item, false);
    }

    std::vector<DisplayItem> items;

private:
    void Add(DisplayItem item, bool masked) {
        // Leaves out everything under the element as well.
        if (item.placement.IsFlat()) return;
        const Object& object = *item.object;
        ApplyGroup(object, item);
        if (const Control* control = feedback_ == Feedback::With ? Live<Control>(object) : nullptr) {
            const Control::Look look = control->CurrentLook();
            // Scales the item's own axes, so the children shrink along with the control.
            item.placement.x *= look.scale;
            item.placement.y *= look.scale;
            item.tint = item.tint * look.tint;
        }
        item.graphic = Live<Graphic>(object);
        items.push_back(item);
        if (object.ChildCount() == 0) return;
        if (Live<Mask>(object)) {
            // Done after the item is listed, so a mask cuts its children but not itself.
            // Intersecting means that nested masks can only narrow the clip.
            item.clip = item.clip.Intersection(item.placement.Apply(item.box));
            masked = true;
        }
        AddChildren(item, masked);
    }

    void AddChildren(const DisplayItem& parent, bool masked) {
        Layout* layout = parent.object->Get<Layout>();
        // Must run before the children's rectangles are read below.
        if (layout) layout->Arrange();
        for (const auto& child : parent.object->Children()) {
            const Rect* rect = child->IsActiveSelf() ? child->Get<Rect>() : nullptr;
            if (!rect) continue;
            const Vec2 size = rect->Size();
            DisplayItem item = parent;
            item.object = child.get();
            item.box = Box2::Around({}, size);
            item.placement = parent.placement * rect->ToParent(size, parent.box.Size());
            // Tested only for direct children of a layout under a mask. A tile 20 units outside
            // the clip is kept for its badges; one 100 units away is dropped with everything under
            // it.
            const bool scrolledAway =
                masked && layout && !item.placement.Apply(item.box).Grown(Vec2(kOverhang)).Overlaps(item.clip);
            // A live nested canvas has its own entry in Canvas::Shown, so adding it here would
            // list it twice.
            if (!scrolledAway && !Live<Canvas>(*child)) Add(item, masked);
        }
    }

    Feedback feedback_;
    Box2 view_{{}, CanvasSize()};
};

}  // namespace

bool DisplayItem::Catches(Vec2 point) const {
    // The clip is tested in canvas units, but the box in the element's own frame, so a turned
    // element is hit by its true shape.
    return touchable && graphic && graphic->CatchesTouches() && clip.Contains(point) &&
           box.Contains(placement.Unapply(point));
}

std::vector<DisplayItem> ListDisplay(Feedback feedback) {
    Lister lister(feedback);
    for (const Canvas* canvas : Canvas::Shown()) lister.AddCanvas(*canvas);
    return std::move(lister.items);
}

Object* TopmostAt(const std::vector<DisplayItem>& display, Vec2 point) {
    for (const DisplayItem& item : std::views::reverse(display)) {
        // The front item wins whether or not it has a handler; NearestWith can then search upward
        // from it.
        if (item.Catches(point)) return item.object;
    }
    return nullptr;
}

}  // namespace gridhold::ui
