// Shows a picture (engine/render/pictures.h) over its element's rectangle, or a plain colour when it has none.
#pragma once

#include <string>

#include "engine/render/picture_paint.h"
#include "engine/ui/graphic.h"

namespace gridhold::ui {

class Image : public Graphic {
public:
    explicit Image(std::string picture = {}) : picture_(std::move(picture)) {}

    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string picture) { picture_ = std::move(picture); }

    // The share of the picture that shows, clamped to 0..1.
    void SetFillAmount(float amount);
    void SetFillFrom(FillFrom from) { paint_.fillFrom = from; }

    // Keeps the picture's proportions, centred in the rectangle.
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    void SetBlend(SpriteBlend blend) { paint_.blend = blend; }

    void Draw(SpriteBatch& batch, const Box2& box, const Placement& placement, Color tint) override;
    float NaturalLength(Axis axis) const override;

private:
    std::string picture_;
    PicturePaint paint_;
    bool preserveAspect_ = false;
};

}  // namespace gridhold::ui
