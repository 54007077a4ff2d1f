// Every picture of the game, by name: the entries of the sheets under resources/Pictures (picture_sheet.h has their
// language), read on first use, and those that code defines. A name may carry arguments: "eye:2f8bff".
// A missing or malformed picture is logged once and never stops the game. Game thread only; needs no GL context.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace gridhold {

struct PictureStyle {
    enum class Sizing { Stretch, Fit, Slice };

    Sizing sizing = Sizing::Stretch;
    Vec2 grid{100, 100};
    Vec2 sliceMin{0, 0};  // The left and bottom borders.
    Vec2 sliceMax{0, 0};  // The right and top borders.
    float line = 0;
    Color ink = kInkColor;
    float shadow = 0;
    float pad = 0;
};

namespace Pictures {

// Gets what follows the ':' of the name, and the size in pixels. It may draw with GL into a target of its own.
using Painter = std::function<Bitmap(std::string_view arguments, int width, int height)>;

// Adds or replaces a picture, written as a sheet's entry is. Repeating a definition changes nothing.
void Define(const std::string& name, std::string_view options, std::string_view body);
// Adds or replaces a square picture that code paints; an empty painter removes it.
void DefinePainter(const std::string& name, Painter painter);

bool Exists(std::string_view name);
// Null, and a problem noted, when there is no such picture. Valid until the next definition.
const PictureStyle* Style(std::string_view name);

// The picture's grid over width x height pixels. An outline, shadow or pad adds an equal margin to opposite sides.
// Empty when there is no such picture.
Bitmap Rasterise(std::string_view name, int width, int height, float pixelsPerUnit = 1);

// Notes the picture's mistakes without drawing it.
void Check(std::string_view name);
// The names in the sheets, in order.
std::vector<std::string> Names();
// What was found wrong since the last call, each as "file:line: cause" or naming the missing picture.
std::vector<std::string> TakeProblems();
// Changes whenever pixels made earlier may be out of date.
int Revision();

}  // namespace Pictures
}  // namespace gridhold
