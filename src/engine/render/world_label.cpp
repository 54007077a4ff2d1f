/*
 * Paints the bars and texts that the renderer places over the world. A bar stores only its value,
 * where its trail began and when, and works out the trail afresh from the clock at each call, so
 * nothing has to update it per frame. A text is laid out anew at each paint.
 */
#include "engine/render/world_label.h"

#include "engine/core/time.h"
#include "engine/render/sprite_batch.h"

namespace gridhold {
namespace {

constexpr float kBarBorder = 4;
constexpr float kTrailHold = 0.15f;
constexpr float kTrailSeconds = 0.3f;
constexpr Color kTrailColor = Color::Hex(0xfff1c9);

}  // namespace

void WorldBar::SetValue(float value) {
    // Setting the same value again must not restart the trail.
    if (Clamp01(value) == value_) return;
    // Read before the two fields below change, as Trail() depends on both. A second loss thus
    // continues from where the trail stands now.
    trailFrom_ = Trail();
    changedAt_ = Time::Now();
    value_ = Clamp01(value);
}

float WorldBar::Trail() const {
    const float elapsed = static_cast<float>(Time::Now() - changedAt_);
    // After a drop from 1 to 0.4 the trail is at 0.7 when 0.3 s have passed: (0.3 - 0.15) / 0.3 is
    // half way. The maximum keeps it from lying below a value that has risen.
    return std::max(value_, Lerp(trailFrom_, value_, (elapsed - kTrailHold) / kTrailSeconds));
}

void WorldBar::Paint(SpriteBatch& batch, const Placement& placement) const {
    const Box2 frame = Box2::Around({0, 0}, size);
    const auto fill = [&](Color with, float amount) {
        batch.DrawPicture("unit_bar_fill", frame.Grown(Vec2(-kBarBorder)), placement,
                          {.color = with.WithAlpha(with.a * alpha), .fillAmount = amount});
    };
    batch.DrawPicture("unit_bar", frame, placement, {.color = kWhite.WithAlpha(alpha)});
    if (Trail() > value_) fill(kTrailColor, Trail());
    fill(color, value_);
    batch.DrawPicture("unit_bar_gloss", frame.Grown(Vec2(-kBarBorder)), placement,
                      {.color = kWhite.WithAlpha(alpha), .fillAmount = value_});
}

void WorldText::Paint(SpriteBatch& batch, const Placement& placement) const {
    const TextLayout layout = LayOutText(text, size);
    const Placement tilted = placement * Placement::At({0, 0}, {1, 1}, degrees);
    if (!icon.empty()) {
        // Puts the icon's right edge at the text's left edge: 100 wide at size 46 centres it at
        // -73.
        const Box2 box = Box2::Around({-(layout.extent.x + size) / 2, 0}, Vec2(size));
        batch.DrawPicture(icon, box, tilted, {.color = kWhite.WithAlpha(alpha)});
    }
    batch.DrawText(layout, tilted, paint, alpha);
}

}  // namespace gridhold
