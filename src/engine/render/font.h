// The game's one typeface, for both languages. Game thread only; needs no GL context.
// Without the font every glyph is blank, so a host asks for Problem() before it starts the game.
#pragma once

#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace gridhold::Font {

// Why the font cannot be used, in one line for the player.
std::optional<std::string> Problem();

// How far the pen moves, as a share of the text's size.
float Advance(char32_t code);
// Whether a character that should leave a mark leaves none.
bool IsBlank(char32_t code);

// Glyphs are drawn at twice their size and halved, so they are asked for in half pixels.
struct GlyphRequest {
    char32_t code = 0;
    int size = 0;
    int shift = 0;    // 1 moves the glyph half a pixel to the right.
    int outline = 0;  // Above 0 asks for the outline in place of the face; in quarter pixels.
};

struct Glyph {
    Bitmap bitmap;  // White.
    int left = 0;   // Pixels from the pen to the bitmap's left edge.
    int top = 0;    // Pixels from the baseline up to its top edge.
};

Glyph Rasterise(const GlyphRequest& request);

}  // namespace gridhold::Font
