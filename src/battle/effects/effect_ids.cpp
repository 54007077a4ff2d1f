/*
 * Joins a family and an attribute's name into an effect's name; `att` is used unchecked as an
 * index into kNames.
 */
#include "battle/effects/effect_ids.h"

#include <fmt/format.h>

#include <array>

#include "foundation/data/ids.h"

namespace gridhold {

std::string AttributeEffect(std::string_view family, int att) {
    constexpr std::array<const char*, Attribute::kCount> kNames{"fire", "water", "wind", "electric", "ground"};
    return fmt::format("{}_{}", family, kNames[att]);
}

}  // namespace gridhold
