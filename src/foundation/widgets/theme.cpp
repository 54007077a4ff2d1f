/*
 * Writes a tone into a picture's name, which is how pictures are asked for in a colour.
 */
#include "foundation/widgets/theme.h"

#include <fmt/format.h>

namespace gridhold::theme {

// Each colour is padded to six hex digits, so 0x1c7a3a gives "1c7a3a" and 0x00ff00 would keep its
// zeros.
std::string Painted(std::string_view picture, Tone tone, std::string_view options) {
    return fmt::format("{}:{:06x},{:06x},{:06x}{}{}", picture, tone.light, tone.base, tone.dark,
                       options.empty() ? "" : ",", options);
}

}  // namespace gridhold::theme
