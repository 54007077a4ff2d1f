// The shown elements as one flat list, back to front: what drawing, touches and inspection all work from.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/plane.h"
#include "engine/scene/object.h"

namespace gridhold::ui {

class Graphic;

struct DisplayItem {
    Object* object = nullptr;
    Graphic* graphic = nullptr;  // May be none.
    Box2 box;
    Placement placement;
    Box2 clip;
    Color tint;
    bool touchable = true;  // No group above lets touches through.

    bool Catches(Vec2 point) const;
};

// Press feedback is for the eye alone: a pressed button must not slip from under the finger.
enum class Feedback { Without, With };

// Leaves out what a list has scrolled far from view.
std::vector<DisplayItem> ListDisplay(Feedback feedback = Feedback::Without);

Object* TopmostAt(const std::vector<DisplayItem>& display, Vec2 point);

// The nearest object, from `start` upward, that has a live handler of this kind.
template <class Handler>
Object* NearestWith(Object* start) {
    for (Object* object = start; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsLive() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

}  // namespace gridhold::ui
