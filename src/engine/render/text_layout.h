// Where the characters of a text go. Lengths are canvas units, y up. Needs no GL context.
// Text is UTF-8; "\n" starts a line and <color=#rrggbb>...</color> recolours a part.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace gridhold {

enum class TextAlign { Left, Center, Right };

// How laid-out text is painted.
struct TextPaint {
    Color color{1, 1, 1, 1};
    std::optional<Color> bottomColor{};  // Makes each line a gradient from `color` down to this.
    std::optional<float> outline{};      // The outline's width, 0 for none; it follows the size unless given.
    Color ink = kInkColor;
};

struct TextLayout {
    struct Character {
        char32_t code = 0;
        Vec2 pen{};  // On the baseline, from the middle of the block.
        std::optional<Color> color{};
    };

    std::vector<Character> characters;
    float size = 0;
    Vec2 extent{};
    int lineCount = 0;
    bool splitsWord = false;  // A word was wider than a whole line.
};

inline constexpr float kNoWrap = std::numeric_limits<float>::infinity();

// Lines break at spaces. One line is `size` high.
TextLayout LayOutText(std::string_view text, float size, TextAlign align = TextAlign::Center,
                      float wrapWidth = kNoWrap);

// The text as it reads, without its colour tags.
std::string PlainText(std::string_view text);

}  // namespace gridhold
