/*
 * Lays text out for the room it is given, keeps the result, and paints it. Separate caches serve
 * the shown text and the natural length of each axis, so asking for one does not throw out
 * another. A setter that affects the layout must empty them all; colours and outline are read only
 * when painting.
 */
#include "engine/ui/text.h"

#include "engine/render/sprite_batch.h"

namespace gridhold::ui {
namespace {

constexpr float kUnlimited = kNoWrap;
constexpr float kLeastShare = 0.55f;
constexpr float kLeastReadableSize = 20;
// Coarse, so that shrunk texts share their glyphs.
constexpr float kShrinkStep = 2;
// Keeps rounding from shrinking a text whose rectangle was sized from the text itself.
constexpr float kSlack = 0.5f;

bool Fits(const TextLayout& layout, Vec2 room) {
    return layout.extent.x <= room.x + kSlack && layout.extent.y <= room.y + kSlack;
}

}  // namespace

Text::Text(std::string text, float fontSize) : text_(std::move(text)), fontSize_(fontSize) { SetCatchesTouches(false); }

void Text::SetText(std::string text) {
    // Setting the same text every frame costs no new layout.
    if (text == text_) return;
    text_ = std::move(text);
    ForgetLayouts();
}

void Text::SetFontSize(float size) {
    fontSize_ = size;
    ForgetLayouts();
}

void Text::SetMinFontSize(float size) {
    minFontSize_ = size;
    ForgetLayouts();
}

void Text::SetWraps(bool wraps) {
    wraps_ = wraps;
    ForgetLayouts();
}

void Text::SetAlignment(Vec2 point) {
    alignment_ = point;
    ForgetLayouts();
}

const TextLayout& Text::Fitted() const { return FitInto(RectOf(*this).Size(), fitted_); }

bool Text::Overflows() const { return !Fits(Fitted(), RectOf(*this).Size()); }

void Text::Draw(SpriteBatch& batch, const Box2& box, const Placement& placement, Color tint) {
    const TextLayout& layout = FitInto(box.Size(), fitted_);
    // In a box 300 wide, a text 200 wide kept to the left has its middle at 100 * -0.5 = -50 from
    // the box's.
    const Vec2 middle = box.Center() + (box.Size() - layout.extent) * (alignment_ - 0.5f);
    // The tint's alpha goes to DrawText by itself, so it is taken out here and not applied twice.
    const Color shade = tint.WithAlpha(1);
    TextPaint paint = paint_;
    paint.color = GetColor() * shade;
    paint.ink = paint.ink * shade;
    if (paint.bottomColor) paint.bottomColor = *paint.bottomColor * shade;
    batch.DrawText(layout, placement * Placement{.origin = middle}, paint, tint.a);
}

float Text::NaturalLength(Axis axis) const {
    // Height depends on wrapping, so it is asked at the real width; width is asked as if there
    // were no limit.
    const float width = axis == kX ? kUnlimited : RectOf(*this).Length(kX);
    return FitInto({width, kUnlimited}, natural_[axis]).extent[axis];
}

const TextLayout& Text::FitInto(Vec2 room, Cache& cache) const {
    if (cache.room == room) return cache.layout;
    cache.room = room;
    const TextAlign align = alignment_.x < 0.5f   ? TextAlign::Left
                            : alignment_.x > 0.5f ? TextAlign::Right
                                                  : TextAlign::Center;
    const float least = minFontSize_.value_or(std::max(kLeastReadableSize, std::round(fontSize_ * kLeastShare)));
    // Size 60 tries 60, 58 and so on to 34, then 33, its least. A split word counts as not fitting
    // until then. A font size already below the least is laid out once, unshrunk.
    for (float size = fontSize_;; size = std::max(least, size - kShrinkStep)) {
        cache.layout = LayOutText(text_, size, align, wraps_ ? room.x : kNoWrap);
        if (size <= least || (Fits(cache.layout, room) && !cache.layout.splitsWord)) return cache.layout;
    }
}

void Text::ForgetLayouts() { fitted_.room = natural_[kX].room = natural_[kY].room = std::nullopt; }

}  // namespace gridhold::ui
