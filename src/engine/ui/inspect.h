// Questions about what the interface shows. None of them needs drawing. Positions are in canvas space.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace gridhold {
class Object;
}

namespace gridhold::ui {

// The topmost element that catches a touch there, if any.
Object* ElementAt(Vec2 point);
// The object that a press there is delivered to, if any.
Object* PressTargetAt(Vec2 point);

struct ElementInfo {
    enum class Kind { Button, Toggle, Slider, Dropdown, Scroll, Touch, Text };

    Object* object = nullptr;
    Kind kind = Kind::Text;
    Box2 box;          // As much of it as is not clipped.
    std::string text;  // A text's own, or the first under a control.
    bool usable = false;
    std::optional<Vec2> touchPoint{};  // Where a finger reaches it; none when it is covered, and for texts.
};

// The controls and texts on the screen, in drawing order.
std::vector<ElementInfo> VisibleElements();
// "button", "text" and so on.
const char* KindName(ElementInfo::Kind kind);

// A line for each shown text that overflows its box or has a blank glyph, and for each picture that is missing or
// malformed, whether shown now or met since the last call.
std::vector<std::string> FindFaults();

}  // namespace gridhold::ui
