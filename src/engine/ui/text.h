// Outlined Korean or English text. It wraps in its element's rectangle and shrinks until it fits; a rectangle with
// no width or height takes the text's. <color=#rrggbb>...</color> recolours a part. Touches pass through it.
#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace gridhold::ui {

class Text : public Graphic {
public:
    static constexpr float kDefaultSize = 36;

    explicit Text(std::string text = {}, float fontSize = kDefaultSize);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    void SetFontSize(float size);
    // The least it shrinks to; a little over half its size unless set.
    void SetMinFontSize(float size);
    void SetWraps(bool wraps);
    // The point of the rectangle that the text keeps to: kLeft, kTopLeft, kCenter...
    void SetAlignment(Vec2 point);

    // Each line runs from the text's colour down to this one.
    void SetBottomColor(std::optional<Color> color) { paint_.bottomColor = color; }
    // 0 for none. Unless set, it follows the font size.
    void SetOutlineWidth(float width) { paint_.outline = width; }
    void SetOutlineColor(Color ink) { paint_.ink = ink; }

    // As it is shown now, after wrapping and shrinking.
    const TextLayout& Fitted() const;
    // Whether it is too large for its rectangle even at its least size.
    bool Overflows() const;

    void Draw(SpriteBatch& batch, const Box2& box, const Placement& placement, Color tint) override;
    float NaturalLength(Axis axis) const override;

private:
    // A layout, and the room it was made for.
    struct Cache {
        std::optional<Vec2> room;
        TextLayout layout;
    };

    const TextLayout& FitInto(Vec2 room, Cache& cache) const;
    void ForgetLayouts();

    std::string text_;
    float fontSize_;
    std::optional<float> minFontSize_;
    bool wraps_ = true;
    Vec2 alignment_ = kCenter;
    TextPaint paint_;
    mutable Cache fitted_;
    mutable Cache natural_[2];
};

}  // namespace gridhold::ui
