// Collects a frame's flat drawing (pictures and text) and draws it in order, in few calls. Needs a GL context.
// Positions are canvas units from the view's bottom left corner, y up. Pictures and glyphs are rasterised on first
// use at the size they are shown, and kept. Nothing is drawn before End, so other targets may be drawn in between.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/render/picture_paint.h"
#include "engine/render/plane.h"
#include "engine/render/text_layout.h"

namespace gridhold {

// A rectangle of a texture.
struct Sprite {
    std::uint32_t texture = 0;  // 0 draws nothing.
    Box2 uv{{0, 0}, {1, 1}};    // From the bottom left corner to the top right.
    bool opaque = false;        // Every texel of the rectangle.
};

class SpriteBatch {
public:
    SpriteBatch();
    ~SpriteBatch();

    void Begin(Vec2 viewSize, float pixelsPerUnit);
    // Draws into the bound framebuffer, over its viewport. `ground` is what the framebuffer holds there, when that is
    // one colour. What stays the same from frame to frame may be drawn from a picture of it made earlier.
    void End(std::optional<Color> ground = {});

    // What follows belongs to this element of the interface, until the next one starts.
    void StartElement(const void* id);
    // What `draw` draws goes under all the elements.
    void Underneath(const Action& draw);
    // Whether an element hides the whole view, so that nothing under the batch is seen.
    bool CoversView();
    // Of the last frame.
    int StillLayerCount() const;

    Vec2 ViewSize() const;
    float PixelsPerUnit() const;

    // What follows is cut to this box; Begin sets it to the view.
    void SetClip(const Box2& clip);

    // The picture over `box` of a local frame, with its slices and outline. No name is a plain colour.
    // Each size is rasterised anew, so animate the placement's scale and not the box.
    void DrawPicture(std::string_view name, const Box2& box, const Placement& placement,
                     const PicturePaint& paint = {});
    // The middle of the block goes to the placement's origin. `alpha` fades face and outline together.
    void DrawText(const TextLayout& layout, const Placement& placement, const TextPaint& paint = {}, float alpha = 1);

    void DrawSprite(const Sprite& sprite, const Box2& box, const Placement& placement, Color color);

private:
    struct State;

    void DrawGlyphs(const TextLayout& layout, const Placement& placement, const TextPaint& paint, float alpha,
                    float outline);

    std::unique_ptr<State> state_;
};

}  // namespace gridhold
