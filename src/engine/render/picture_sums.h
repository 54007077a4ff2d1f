// The arithmetic that a picture sheet writes between braces.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/picture_sheet.h"

namespace gridhold {

// Numbers, names of `variables`, + - * / ( ) min max. Nothing for a mistake, or a result that is not finite.
std::optional<float> EvaluateSum(std::string_view expression, const PictureArguments& variables);

}  // namespace gridhold
