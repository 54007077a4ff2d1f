// Bars and numbers that follow an object of the world. They are upright, keep their size at any distance, and lie over
// all of the world and under the interface. Sizes and offsets are canvas units, y up.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/render/text_layout.h"
#include "engine/scene/component.h"

namespace gridhold {

class SpriteBatch;
struct Placement;

class WorldLabel : public Component {
public:
    Vec2 offset{0};   // From where its object is seen.
    float scale = 1;  // Animate this rather than a size, which would be rasterised anew.
    float alpha = 1;

    // For the renderer, which draws the lower layers first.
    virtual int Layer() const = 0;
    virtual void Paint(SpriteBatch& batch, const Placement& placement) const = 0;
};

class WorldBar : public WorldLabel {
public:
    Vec2 size{84, 20};
    Color color = Color::Hex(0xff4f66);

    // From 0 to 1. A loss leaves a pale trail that soon catches up.
    void SetValue(float value);
    float Value() const { return value_; }

    int Layer() const override { return 0; }
    void Paint(SpriteBatch& batch, const Placement& placement) const override;

private:
    float Trail() const;

    float value_ = 1;
    float trailFrom_ = 0;
    double changedAt_ = 0;
};

class WorldText : public WorldLabel {
public:
    std::string text;
    float size = 46;
    TextPaint paint;
    float degrees = 0;
    std::string icon;  // A picture to the left of the text, if any.

    int Layer() const override { return 1; }
    void Paint(SpriteBatch& batch, const Placement& placement) const override;
};

}  // namespace gridhold
