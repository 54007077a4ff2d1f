// A canvas shows the elements under its object: 1080 units wide, at least 1920 high, over the whole view.
// Canvases draw from the lowest order up, and catch touches from the highest down. One put on an element inside
// another canvas lifts that element to its own order, clear of any clipping, and leaves it where it is.
// For a canvas that outlives the scene, use KeepAcrossScenes.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace gridhold::ui {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasLeastHeight = 1920;

// The pixels of the screen that the canvas covers: all of them, or the middle of a screen wider than 9:16.
Box2 ViewArea();
Vec2 CanvasSize();
Vec2 ScreenToCanvas(Vec2 screenPoint);
Vec2 CanvasToScreen(Vec2 canvasPoint);

class Canvas : public Component {
public:
    explicit Canvas(int order = 0);
    ~Canvas() override;

    int Order() const { return order_; }
    void SetOrder(int order) { order_ = order; }

    // In drawing order; of two with one order the older comes first.
    static std::vector<Canvas*> Shown();

private:
    int order_;
};

// Fades, tints or shuts off an element and everything under it.
class Group : public Component {
public:
    float Alpha() const { return tint_.a; }
    void SetAlpha(float alpha) { tint_.a = alpha; }
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // When off, touches pass through to what lies behind.
    bool BlocksTouches() const { return blocksTouches_; }
    void SetBlocksTouches(bool blocks) { blocksTouches_ = blocks; }
    // When off, the controls still catch touches but do nothing.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

private:
    Color tint_{1, 1, 1, 1};
    bool blocksTouches_ = true;
    bool interactable_ = true;
};

// Cuts the drawing and the touches of an element's children to its rectangle.
class Mask : public Component {};

}  // namespace gridhold::ui
