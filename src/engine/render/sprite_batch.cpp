/*
 * Collects the textured quads of a frame in memory and sends them to GL in End. Begin resets the
 * frame, StartElement marks where each part of the interface begins, and the drawing methods turn
 * pictures and text into atlas slots and then into vertices, grouped in runs of one texture and
 * one clip. Vertices go to one of two lists: the shown one, or the one filled through Underneath,
 * which End paints first. While quads arrive, each element is measured to see whether it hides the
 * whole view, so that End can drop what lies beneath it.
 */
#include "engine/render/sprite_batch.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/render/font.h"
#include "engine/render/gl.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/still_layers.h"

namespace gridhold {
namespace {

// Positions come in view units with the origin at the bottom left; the shader maps 0 to viewSize
// onto GL's -1 to 1.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 coordinate;
layout(location = 2) in vec4 color;
uniform vec2 viewSize;
out vec2 uv;
out vec4 tint;
void main() {
    uv = coordinate;
    tint = color;
    gl_Position = vec4(position / viewSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D page;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() { result = texture(page, uv) * tint; })";

constexpr int kLargestRaster = 4096;
// Counted in half pixels, as DrawGlyphs fills in the request's size.
constexpr int kLargestGlyph = 1024;
// Anything enlarged past this is rasterised at twice the size.
constexpr float kBlurredScale = 1.35f;
// Shares of the text's size.
constexpr float kOutlineShare = 0.11f;
constexpr float kGradientBottom = 0.05f;
constexpr float kGradientTop = 0.62f;
constexpr float kThinnestOutline = 3.5f;
// The opaque parts of one element do not overlap, so that much of the view drawn opaque is all of it.
constexpr float kFilledShare = 0.999f;

using Bytes = std::array<std::uint8_t, 4>;
using Vertex = SpriteVertex;

// Scales the colour by its alpha before rounding to bytes: (1, 0.5, 0, 0.5) becomes 128, 64, 0,
// 128. An additive colour keeps its light but carries alpha 0, so that premultiplied blending does
// not dim what is behind it.
Bytes Premultiplied(Color color, SpriteBlend blend = SpriteBlend::Normal) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * 255)); };
    const float alpha = Clamp01(color.a);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
            byte(blend == SpriteBlend::Additive ? 0 : alpha)};
}

bool IsUnturnedAndUnscaled(const Placement& placement) {
    const Vec2 error = glm::abs(placement.x - Vec2(1, 0)) + glm::abs(placement.y - Vec2(0, 1));
    return error.x + error.y < 1e-3f;
}

// The area is the product of both scales, so an even scale of 1.4 gives 1.96, past the limit of
// 1.8225, and doubles the detail. The absolute value lets mirrored frames count too.
float DetailFor(const Placement& placement) {
    return std::abs(placement.Area()) > kBlurredScale * kBlurredScale ? 2 : 1;
}

// Cuts the hidden share off the side opposite to where the fill starts. A box 200 wide filled to
// 0.25 from the left loses 150 on its right. A radial fill leaves the box whole, since AddPie
// shapes it.
Box2 FilledPart(Box2 box, const PicturePaint& paint) {
    const Vec2 hidden = box.Size() * (1 - paint.fillAmount);
    switch (paint.fillFrom) {
        case FillFrom::Left: box.max.x -= hidden.x; break;
        case FillFrom::Right: box.min.x += hidden.x; break;
        case FillFrom::Bottom: box.max.y -= hidden.y; break;
        case FillFrom::Top: box.min.y += hidden.y; break;
        case FillFrom::Radial: break;
    }
    return box;
}

// The texture coordinates of `part`, when `uv` covers `whole`.
Box2 PartOf(const Box2& uv, const Box2& whole, const Box2& part) {
    return {uv.At((part.min - whole.min) / whole.Size()), uv.At((part.max - whole.min) / whole.Size())};
}

template <class Value>
void AppendBytes(std::string& key, const Value& value) {
    // The bytes are taken as they lie in memory, so a value with padding could give several keys
    // for equal contents.
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

struct SpriteBatch::State {
    using Slot = SpriteAtlas::Slot;

    // The key joins the name, the size and the density, because outlines and shadows depend on the
    // density even at one pixel size. The bitmap may be larger than asked by an equal margin on
    // opposite sides: 120 pixels for a wanted 100 puts its corner at -10.
    const Slot& FindPicture(std::string_view name, glm::ivec2 pixels, float density) {
        key = name;
        AppendBytes(key, pixels);
        AppendBytes(key, density);
        if (const Slot* slot = atlas.Find(key)) return *slot;
        const Bitmap bitmap = Pictures::Rasterise(name, pixels.x, pixels.y, density);
        return atlas.Add(key, bitmap, Vec2(pixels - glm::ivec2(bitmap.width, bitmap.height)) * 0.5f);
    }

    const Slot& FindGlyph(const Font::GlyphRequest& request) {
        // The leading zero byte keeps glyph keys apart from picture keys, which begin with a name,
        // and from the empty key of White.
        key.assign(1, '\0');
        AppendBytes(key, request);
        if (const Slot* slot = atlas.Find(key)) return *slot;
        const Font::Glyph glyph = Font::Rasterise(request);
        // The y axis points up, so the glyph's bottom is its top less the bitmap's height.
        return atlas.Add(key, glyph.bitmap, Vec2(glyph.left, glyph.top - glyph.bitmap.height));
    }

    Sprite White() {
        key.clear();
        const Slot* slot = atlas.Find(key);
        if (!slot) slot = &atlas.Add(key, {1, 1, {255, 255, 255, 255}}, {});
        // Both texture corners are the middle of the one white texel, so a quad of any size
        // samples pure white and shows its tint alone.
        return {slot->texture, {slot->uv.Center(), slot->uv.Center()}, true};
    }

    // Adding 0.499 instead of a half sends exact halves down: at 2 pixels a unit, 3.25 is 6.5
    // pixels, which becomes 6 and so 3 units.
    Vec2 Snapped(Vec2 point) const { return glm::floor(point * pixelsPerUnit + 0.499f) / pixelsPerUnit; }

    // Call this before the vertices are appended: a new run starts at the list's present size.
    // Neighbouring quads with the same texture and clip share a run, and so a draw call.
    void Use(GLuint texture) {
        std::vector<SpriteRun>& runs = list->runs;
        const bool same = !runs.empty() && runs.back().texture == texture && runs.back().clip.min == clip.min &&
                          runs.back().clip.max == clip.max;
        if (!same) runs.push_back({texture, clip, list->Size()});
    }

    // An element hides everything under it when all it draws are opaque rectangles that fill the view.
    void NoteCover(const Sprite& sprite, const Box2& box, const Placement& placement, Bytes bottom, Bytes top) {
        const bool upright = placement.x.y == 0 && placement.y.x == 0;
        const Box2 shown = placement.Apply(box).Intersection(clip).Intersection({{}, viewSize});
        if (!sprite.opaque || !upright || bottom[3] != 255 || top[3] != 255 || shown.Empty()) {
            // One translucent, turned or invisible piece is enough to rule the element out,
            // however much the others cover.
            onlyOpaque = false;
            return;
        }
        opaqueArea += shown.Size().x * shown.Size().y;
        // The first rectangle replaces the empty bounds; later ones widen them.
        opaqueBounds = opaqueArea > 0 && opaqueBounds.Empty()
                           ? shown
                           : Box2{glm::min(opaqueBounds.min, shown.min), glm::max(opaqueBounds.max, shown.max)};
    }

    // Judges the element that is open, once; the flag makes repeated calls harmless. A later
    // coverer replaces an earlier one, so the topmost wins. Bounds and area are both needed: two
    // rectangles in opposite corners can reach every edge of the view and still leave half of it
    // bare.
    void CloseElement() {
        if (elements.empty() || closed) return;
        closed = true;
        const Box2 view{{}, viewSize};
        const bool fills = opaqueBounds.min == view.min && opaqueBounds.max == view.max;
        if (onlyOpaque && fills && opaqueArea >= view.Size().x * view.Size().y * kFilledShare) {
            coverer = static_cast<int>(elements.size()) - 1;
        }
    }

    void AddQuad(const Sprite& sprite, const Box2& box, const Placement& placement, Bytes bottom, Bytes top) {
        // Quads outside the clip are dropped before they are noted, so they neither help nor spoil
        // an element's cover.
        if (sprite.texture == 0 || box.Empty() || !placement.Apply(box).Overlaps(clip)) return;
        if (list == &shown && !elements.empty()) NoteCover(sprite, box, placement, bottom, top);
        Use(sprite.texture);
        const Box2& uv = sprite.uv;
        const Vertex a{placement.Apply(box.min), uv.min, bottom};
        const Vertex b{placement.Apply(Vec2(box.max.x, box.min.y)), {uv.max.x, uv.min.y}, bottom};
        const Vertex c{placement.Apply(box.max), uv.max, top};
        const Vertex d{placement.Apply(Vec2(box.min.x, box.max.y)), {uv.min.x, uv.max.y}, top};
        // Two triangles that share the diagonal from the bottom left to the top right.
        list->vertices.insert(list->vertices.end(), {a, b, c, a, c, d});
    }

    // A fan of eighths, each reaching the box's edge.
    void AddPie(const Sprite& sprite, const Box2& box, const Placement& placement, Bytes color, float amount) {
        if (sprite.texture == 0) return;
        // A pie goes round NoteCover, so its element is never taken for a full cover.
        onlyOpaque = false;
        Use(sprite.texture);
        const auto vertex = [&](Vec2 share) {
            return Vertex{placement.Apply(box.At(share)), sprite.uv.At(share), color};
        };
        // Turn 0 points straight up and turns run clockwise. Dividing by the longer component
        // pushes the ray out to the square's edge: turn 0.125 lands on the top right corner. Since
        // corners fall on odd eighths, steps of an eighth never cut one off.
        const auto rim = [&](float turn) {
            const Vec2 ray(std::sin(glm::radians(turn * 360)), std::cos(glm::radians(turn * 360)));
            return vertex(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
        };
        for (float turn = 0; turn < amount; turn += 0.125f) {
            // The last slice stops at the amount: 0.3 gives slices ending at 0.125, 0.25 and 0.3.
            list->vertices.insert(list->vertices.end(),
                                  {vertex({0.5f, 0.5f}), rim(turn), rim(std::min(turn + 0.125f, amount))});
        }
    }

    // `box` is where the sprite goes, `frame` the picture's own box, which the fill is a share of.
    void AddFilled(const Sprite& sprite, const Box2& box, const Box2& frame, const Placement& placement,
                   const PicturePaint& paint) {
        const Bytes color = Premultiplied(paint.color, paint.blend);
        if (paint.fillAmount >= 1) return AddQuad(sprite, box, placement, color, color);
        if (paint.fillFrom == FillFrom::Radial) return AddPie(sprite, box, placement, color, paint.fillAmount);
        // The texture coordinates are cut in the same proportion as the box, so a partial fill
        // uncovers the picture without squeezing it.
        const Box2 part = box.Intersection(FilledPart(frame, paint));
        if (!part.Empty()) {
            AddQuad({sprite.texture, PartOf(sprite.uv, box, part), sprite.opaque}, part, placement, color, color);
        }
    }

    // The borders keep their size, unless the box is too small to hold them.
    void AddSliced(const Slot& slot, const PictureStyle& style, float density, const Box2& box,
                   const Placement& placement, const PicturePaint& paint) {
        const Vec2 low = glm::round(style.sliceMin * density);
        const Vec2 high = glm::round(style.sliceMax * density);
        // How far the bitmap reaches past the picture's own grid, for an outline, shadow or pad.
        const Vec2 margin = -slot.pixels.min;
        // View units for each raster pixel, chosen apart for each axis. Borders of 20 and 20 at
        // density 2 take 80 pixels; a box 30 wide then uses 0.375 instead of 0.5, and the borders
        // shrink to 15 each and meet. The lower bound of 1 avoids dividing by zero when there are
        // no borders.
        const Vec2 unit = glm::min(Vec2(1 / density), box.Size() / glm::max(low + high, Vec2(1)));
        // Four grid lines on each axis, in raster pixels here and in view units in `to`; the
        // margin goes with the outer cells.
        const Vec2 from[] = {slot.pixels.min, low, slot.pixels.max - margin - high, slot.pixels.max};
        const Vec2 to[] = {box.min - margin * unit, box.min + low * unit, box.max - high * unit,
                           box.max + margin * unit};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const auto cell = [&](const Vec2* lines) {
                    return Box2{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
                };
                // The fill is measured over the whole picture, so it runs on from cell to cell
                // instead of starting anew in each.
                AddFilled({slot.texture, PartOf(slot.uv, slot.pixels, cell(from)), slot.opaque}, cell(to),
                          {to[0], to[3]}, placement, paint);
            }
        }
    }

    // Three bands: the gradient runs over the middle of the line, with flat colour above and below.
    void AddGradientGlyph(const Sprite& sprite, const Box2& box, const Placement& placement, float baseline, float size,
                          Color bottom, Color top) {
        // With size 40 and the baseline at 0, the colours blend between 2 and 24.8.
        const float low = baseline + kGradientBottom * size;
        const float high = baseline + kGradientTop * size;
        const auto colorAt = [&](float y) {
            return Premultiplied(Mix(bottom, top, Clamp01((y - low) / (high - low))));
        };
        const float edges[] = {box.min.y, low, high, box.max.y};
        for (int band = 0; band < 3; ++band) {
            // A band that misses the glyph comes out empty, and AddQuad drops it.
            const Box2 part = box.Intersection({{box.min.x, edges[band]}, {box.max.x, edges[band + 1]}});
            AddQuad({sprite.texture, PartOf(sprite.uv, box, part)}, part, placement, colorAt(part.min.y),
                    colorAt(part.max.y));
        }
    }

    gl::Program program{kVertexShader, kFragmentShader};
    gl::Geometry geometry{
        sizeof(Vertex),
        {{2, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}}};
    SpriteAtlas atlas;
    int pictureRevision = 0;
    Vec2 viewSize{};
    float pixelsPerUnit = 1;
    Box2 clip;
    SpriteList shown;
    SpriteList under;
    SpriteList* list = &shown;  // Where drawing goes now.
    std::string key;            // Reused, so that finding a known sprite allocates nothing.

    // The shown list's elements, and which of them is the last to hide everything under it.
    std::vector<StillLayers::Element> elements;
    // An index into the elements, or -1 while none hides the view.
    int coverer = -1;
    // True while no element waits to be judged.
    bool closed = true;
    bool onlyOpaque = true;
    float opaqueArea = 0;
    Box2 opaqueBounds;
    StillLayers layers;
    gl::ExactSampler exact;

    // Draws into whatever target and viewport are bound, so the caller sets both first.
    void DrawList(const SpriteList& drawn) {
        if (drawn.vertices.empty()) return;
        glm::ivec4 viewport;
        glGetIntegerv(GL_VIEWPORT, &viewport.x);
        const auto toPixel = [&](Vec2 point) {
            // Clips are clamped to the view and each edge is rounded alone, so two clips that
            // share an edge meet on the same pixel.
            const Vec2 share = glm::clamp(point / viewSize, 0.0f, 1.0f);
            return glm::ivec2(viewport.x, viewport.y) + glm::ivec2(glm::round(share * Vec2(viewport.z, viewport.w)));
        };
        gl::SetState(true);
        program.Use();
        program.Set("viewSize", viewSize);
        geometry.SetVertices(drawn.vertices, GL_STREAM_DRAW);
        glEnable(GL_SCISSOR_TEST);
        for (std::size_t i = 0; i < drawn.runs.size(); ++i) {
            const SpriteRun& run = drawn.runs[i];
            const glm::ivec2 corner = toPixel(run.clip.min);
            // GL rejects a negative scissor size, so a clip turned inside out becomes an empty
            // one.
            const glm::ivec2 size = glm::max(toPixel(run.clip.max) - corner, 0);
            glScissor(corner.x, corner.y, size.x, size.y);
            gl::BindTexture(run.texture);
            // Blending and the sampler are put back after the draw, so that one run's settings do
            // not reach the next.
            if (run.opaque) glDisable(GL_BLEND);
            if (run.exact) exact.Bind();
            geometry.Draw(run.first, drawn.End(i) - run.first);
            if (run.opaque) glEnable(GL_BLEND);
            if (run.exact) gl::ExactSampler::Unbind();
        }
        // Left on, the scissor would also limit later clears and draws.
        glDisable(GL_SCISSOR_TEST);
    }
};

SpriteBatch::SpriteBatch() : state_(std::make_unique<State>()) {}
SpriteBatch::~SpriteBatch() = default;

Vec2 SpriteBatch::ViewSize() const { return state_->viewSize; }
float SpriteBatch::PixelsPerUnit() const { return state_->pixelsPerUnit; }
// Applies to what is drawn from now on; each run remembers its own clip.
void SpriteBatch::SetClip(const Box2& clip) { state_->clip = clip; }

void SpriteBatch::Begin(Vec2 viewSize, float pixelsPerUnit) {
    State& state = *state_;
    // Must come before StartFrame and any drawing, as clearing frees the pages that slots point
    // to. Redefined pictures would otherwise keep their old pixels under the same key.
    if (state.pictureRevision != Pictures::Revision() || state.pixelsPerUnit != pixelsPerUnit) state.atlas.Clear();
    state.pictureRevision = Pictures::Revision();
    state.atlas.StartFrame();
    state.viewSize = viewSize;
    state.pixelsPerUnit = pixelsPerUnit;
    state.clip = {{}, viewSize};
    state.shown.Clear();
    state.under.Clear();
    state.elements.clear();
    state.coverer = -1;
    state.closed = true;
}

void SpriteBatch::StartElement(const void* id) {
    State& state = *state_;
    state.CloseElement();
    // The element owns the vertices from here up to where the next one starts.
    state.elements.push_back({id, state.shown.Size(), false});
    state.closed = false;
    state.onlyOpaque = true;
    state.opaqueArea = 0;
    state.opaqueBounds = {};
}

// Lets labels be added after the interface is drawn and still end up below it. Quads added here do
// not count towards an element's cover.
void SpriteBatch::Underneath(const Action& draw) {
    State& state = *state_;
    state.list = &state.under;
    draw();
    state.list = &state.shown;
}

int SpriteBatch::StillLayerCount() const { return state_->layers.LayerCount(); }

// Ask once the interface is fully drawn: this closes the last element, and what is added to it
// later is no longer judged.
bool SpriteBatch::CoversView() {
    state_->CloseElement();
    return state_->coverer >= 0;
}

void SpriteBatch::End(std::optional<Color> ground) {
    State& state = *state_;
    state.CloseElement();
    std::vector<StillLayers::Element>& elements = state.elements;
    if (state.coverer >= 0) {
        // What lies under an element that hides the whole view is never seen.
        const int cut = elements[state.coverer].first;
        // With a coverer whose first vertex is 600, the first 600 vertices go, it becomes element
        // 0, and every start moves back by 600.
        state.shown = state.shown.Slice(cut, state.shown.Size());
        elements.erase(elements.begin(), elements.begin() + state.coverer);
        for (StillLayers::Element& element : elements) element.first -= cut;
        state.under.Clear();
        ground = kInkColor;
    }
    glm::ivec4 viewport;
    glGetIntegerv(GL_VIEWPORT, &viewport.x);
    // A flat ground is passed on when nothing lies between it and the interface; labels underneath
    // would break that. The epoch reveals that atlas coordinates used earlier may now show another
    // bitmap.
    const StillLayers::Frame frame{state.viewSize,
                                   {viewport.z, viewport.w},
                                   state.under.vertices.empty() ? ground : std::nullopt,
                                   state.atlas.Epoch()};
    state.layers.Compose(state.shown, elements, frame, [&](const SpriteList& list) { state.DrawList(list); });
    // Joined behind the labels, so one pass paints from back to front.
    state.under.Append(state.shown);
    state.DrawList(state.under);
}

void SpriteBatch::DrawPicture(std::string_view name, const Box2& box, const Placement& placement,
                              const PicturePaint& paint) {
    State& state = *state_;
    if (box.Empty() || paint.color.a <= 0 || paint.fillAmount <= 0) return;
    // An empty name means a plain rectangle in the paint's colour.
    if (name.empty()) return state.AddFilled(state.White(), box, box, placement, paint);
    const PictureStyle* found = Pictures::Style(name);
    if (!found) return;
    // Copied because the pointer lasts only until the next definition, while FindPicture may run a
    // painter.
    const PictureStyle style = *found;

    // At rest, texels fall exactly on pixels. The size is rounded apart from the place, so moving keeps the raster.
    Box2 shown = box;
    if (IsUnturnedAndUnscaled(placement)) {
        shown.min = state.Snapped(placement.origin + box.min) - placement.origin;
        // The extra 0.01 settles sizes that fall on half a pixel: 33 units at 1.5 pixels each are
        // 49.5, and both here and in `wanted` come to 50. The two must agree, or the raster would
        // be resampled at rest. Nothing gets thinner than one pixel.
        shown.max = shown.min + glm::max(state.Snapped(box.Size() + 0.01f), Vec2(1 / state.pixelsPerUnit));
    }
    const bool sliced = style.sizing == PictureStyle::Sizing::Slice;
    const float density = state.pixelsPerUnit * DetailFor(placement);
    // A sliced picture is rasterised at its grid's size, so boxes of different sizes share one
    // raster.
    const Vec2 wanted = ((sliced ? style.grid : box.Size()) + 0.01f) * density;
    const glm::ivec2 pixels = glm::clamp(glm::ivec2(wanted + 0.499f), 1, kLargestRaster);
    const SpriteAtlas::Slot& slot = state.FindPicture(name, pixels, density);
    if (slot.texture == 0) return;
    if (sliced) return state.AddSliced(slot, style, density, shown, placement, paint);
    // Widens the box by the raster's margin: with 100 pixels wanted and 120 made, it runs from
    // -0.1 to 1.1 of the box, so the picture itself still fills the box.
    const Box2 whole{shown.At(slot.pixels.min / Vec2(pixels)), shown.At(slot.pixels.max / Vec2(pixels))};
    state.AddFilled({slot.texture, slot.uv, slot.opaque}, whole, whole, placement, paint);
}

void SpriteBatch::DrawText(const TextLayout& layout, const Placement& placement, const TextPaint& paint, float alpha) {
    if (alpha * paint.color.a <= 0) return;
    // Without a chosen outline, size 50 gets 5.5, while size 20 would get 2.2 and is raised to
    // 3.5.
    const float outline = paint.outline.value_or(std::max(kThinnestOutline, layout.size * kOutlineShare));
    // Every outline goes under every face, or it would cut into the letter before.
    if (outline > 0) DrawGlyphs(layout, placement, {.color = paint.ink}, alpha * paint.color.a, outline);
    DrawGlyphs(layout, placement, paint, alpha, 0);
}

void SpriteBatch::DrawGlyphs(const TextLayout& layout, const Placement& placement, const TextPaint& paint, float alpha,
                             float outline) {
    State& state = *state_;
    const float density = state.pixelsPerUnit * DetailFor(placement);
    const bool snaps = IsUnturnedAndUnscaled(placement);
    const Vec2 start = snaps ? state.Snapped(placement.origin) - placement.origin : Vec2(0);
    Font::GlyphRequest request;
    request.size = std::clamp(static_cast<int>(std::lround(layout.size * density * 2)), 1, kLargestGlyph);
    // Counted in quarter pixels and rounded up, so a thin outline never rounds away to none.
    request.outline = static_cast<int>(std::ceil(outline * density * 4));
    for (const TextLayout::Character& character : layout.characters) {
        // Pens rest on half pixels across and whole pixels up. At density 1, 10.3 becomes 21
        // halves: pen 10 and shift 1. Rounding down keeps the shift at 0 or 1 left of the origin
        // too.
        const float halfPixels = std::round(character.pen.x * density * 2);
        const Vec2 pen(std::floor(halfPixels / 2), std::round(character.pen.y * density));
        request.code = character.code;
        request.shift = static_cast<int>(halfPixels - 2 * pen.x);
        const SpriteAtlas::Slot& slot = state.FindGlyph(request);
        if (slot.texture == 0) continue;
        const Box2 box{start + (pen + slot.pixels.min) / density, start + (pen + slot.pixels.max) / density};
        // A character's own colour replaces the face and its gradient, never the outline.
        const bool recolored = character.color && outline == 0;
        Color top = recolored ? *character.color : paint.color;
        // The paint's alpha is multiplied in for a recoloured character, so that it fades with the
        // rest; otherwise the colour already holds it.
        top.a *= alpha * (recolored ? paint.color.a : 1);
        if (paint.bottomColor && !recolored) {
            Color bottom = *paint.bottomColor;
            // The top's alpha already includes the text's fade, so both ends of the gradient fade
            // together.
            bottom.a *= top.a;
            state.AddGradientGlyph({slot.texture, slot.uv}, box, placement, character.pen.y, layout.size, bottom, top);
        } else {
            state.AddQuad({slot.texture, slot.uv}, box, placement, Premultiplied(top), Premultiplied(top));
        }
    }
}

// Only the texture's name is kept, so the texture must live until End has drawn it.
void SpriteBatch::DrawSprite(const Sprite& sprite, const Box2& box, const Placement& placement, Color color) {
    // The texture is not the batch's own, so its pixels may change while the quad stays as it is.
    if (!state_->elements.empty()) state_->elements.back().live = true;
    state_->AddQuad(sprite, box, placement, Premultiplied(color), Premultiplied(color));
}

}  // namespace gridhold
