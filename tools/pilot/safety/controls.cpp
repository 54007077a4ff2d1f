#include "pilot/safety/controls.h"

#include <cctype>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "engine/ui/rect.h"

namespace gridhold {

std::string ControlLabel(const Object& control) {
    const Object* parent = control.Parent();
    std::string label = parent && parent->Get<ui::Rect>() ? ControlLabel(*parent) : "";
    if (control.name.empty() || control.name == "Window") return label;
    if (!label.empty()) label += '/';
    for (const unsigned char letter : control.name) {
        if (!std::isdigit(letter)) {
            label += static_cast<char>(letter);
        } else if (!label.ends_with('#')) {
            label += '#';
        }
    }
    return label;
}

std::vector<ReachableControl> ReachableControls() {
    std::vector<ReachableControl> controls;
    for (const ui::ElementInfo& element : ui::VisibleElements()) {
        if (!element.usable || !element.touchPoint) continue;
        controls.push_back({ControlLabel(*element.object), ui::CanvasToScreen(*element.touchPoint)});
    }
    return controls;
}

}  // namespace gridhold
