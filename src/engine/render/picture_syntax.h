// The small readers that picture sheets are parsed with.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/picture_sheet.h"

namespace gridhold::picture_syntax {

std::string_view Trim(std::string_view text);
// Trimmed pieces; empty ones are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::optional<float> ReadNumber(std::string_view text);
// Three, six or eight hexadecimal digits, with or without '#'.
std::optional<Color> ReadColor(std::string_view text);
// Numbers, names of `variables`, + - * / ( ) min max.
std::optional<float> Evaluate(std::string_view expression, const PictureArguments& variables);

}  // namespace gridhold::picture_syntax
