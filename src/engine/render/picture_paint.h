// How a picture is put on the screen.
#pragma once

#include "engine/core/color.h"

namespace gridhold {

// Which part of a picture shows, named by where it grows from. Radial starts at the top and goes clockwise.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

// Additive drawing adds light and hides nothing.
enum class SpriteBlend { Normal, Additive };

struct PicturePaint {
    Color color{1, 1, 1, 1};
    SpriteBlend blend = SpriteBlend::Normal;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
};

}  // namespace gridhold
