/*
 * Looks up a picture's style by name to fit it to the box when drawing and to give its natural
 * length, which is 0 without a picture or style.
 */
#include "engine/ui/image.h"

#include "engine/render/pictures.h"
#include "engine/render/sprite_batch.h"

namespace gridhold::ui {

// NaN counts as 0, so it never reaches the paint.
void Image::SetFillAmount(float amount) { paint_.fillAmount = std::isnan(amount) ? 0 : Clamp01(amount); }

void Image::Draw(SpriteBatch& batch, const Box2& box, const Placement& placement, Color tint) {
    Box2 shown = box;
    if (const PictureStyle* style = preserveAspect_ && !picture_.empty() ? Pictures::Style(picture_) : nullptr) {
        // A 50x50 grid in a 200x100 box gives scales 4 and 2; the smaller makes it 100x100, so it
        // stays inside.
        const Vec2 scales = box.Size() / style->grid;
        shown = Box2::Around(box.Center(), style->grid * std::min(scales.x, scales.y));
    }
    paint_.color = GetColor() * tint;
    batch.DrawPicture(picture_, shown, placement, paint_);
}

float Image::NaturalLength(Axis axis) const {
    const PictureStyle* style = picture_.empty() ? nullptr : Pictures::Style(picture_);
    return style ? style->grid[axis] : 0;
}

}  // namespace gridhold::ui
