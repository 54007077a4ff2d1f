/*
 * Turns tagged UTF-8 text into characters with pen positions. Decode takes out the colour tags and
 * gives each character the colour in force; FindBreak and AppendLine then cut the characters into
 * lines and place them; last, LayOutText moves the pens so that the middle of the block is at the
 * origin. PlainText reads tags by the same rules but copies the bytes between them.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <bit>
#include <span>

#include "engine/core/format.h"
#include "engine/render/font.h"

namespace gridhold {
namespace {

using Character = TextLayout::Character;

// Shares of the text's size.
constexpr float kLinePitch = 1.3f;
constexpr float kBaselineBelowMiddle = 0.35f;

constexpr char32_t kReplacementCharacter = 0xFFFD;
// A box made exactly as wide as its text must hold it, whatever the rounding.
constexpr float kSlack = 0.01f;

// Needs text that is not empty, and takes at least one byte, so Decode ends on malformed input
// too. The leading one bits give the sequence's length: C3 A9 has two, and makes 3 << 6 | 0x29 =
// 0xE9.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;
    char32_t code = lead & (0xFFu >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The offending byte is left for the next call: C3 41 gives the replacement character,
        // then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
    }
    return code;
}

// Consumes a colour tag if the text starts with one.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    if (text.starts_with(kClose)) {
        text.remove_prefix(kClose.size());
        // Tags do not nest: one closing tag ends the colour, however many were opened.
        color.reset();
        return true;
    }
    if (!text.starts_with(kOpen)) return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const std::optional<Color> read = ParseColor(text.substr(kOpen.size(), end - kOpen.size()));
    // Nothing has been consumed yet, so a tag with an unreadable colour stays in the text as
    // ordinary characters.
    if (!read) return false;
    color = read;
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Character> Decode(std::string_view text) {
    std::vector<Character> characters;
    std::optional<Color> color;
    while (!text.empty()) {
        if (!TakeTag(text, color)) characters.push_back({TakeCode(text), {}, color});
    }
    return characters;
}

struct LineBreak {
    std::size_t length;
    std::size_t skipped;  // The space or line feed that the break takes the place of.
};

LineBreak FindBreak(std::span<const Character> rest, float size, float wrapWidth) {
    std::size_t lastSpace = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].code == '\n') return {i, 1};
        if (rest[i].code == ' ') lastSpace = i;
        width += Font::Advance(rest[i].code) * size;
        // With characters 10 wide and a wrap width of 35, "ab cd" breaks at its space and "abcd"
        // after "abc". The test i > 0 leaves at least one character on the line; an empty one with
        // nothing skipped would keep LayOutText looping forever.
        if (i > 0 && width > wrapWidth + kSlack) return lastSpace > 0 ? LineBreak{lastSpace, 1} : LineBreak{i, 0};
    }
    return {rest.size(), 0};
}

// Lines are first aligned about x = 0, and hang down from the first one's middle.
void AppendLine(TextLayout& layout, std::span<const Character> line, float alignment) {
    float width = 0;
    for (const Character& character : line) width += Font::Advance(character.code) * layout.size;
    // At size 20 the second line's middle is at -26, and its baseline 7 lower, at -33.
    const float middle = -static_cast<float>(layout.lineCount++) * kLinePitch * layout.size;
    Vec2 pen(-width * alignment, middle - kBaselineBelowMiddle * layout.size);
    for (const Character& character : line) {
        if (character.code != ' ') layout.characters.push_back({character.code, pen, character.color});
        pen.x += Font::Advance(character.code) * layout.size;
    }
    layout.extent = {std::max(layout.extent.x, width), layout.size - middle};
}

}  // namespace

TextLayout LayOutText(std::string_view text, float size, TextAlign align, float wrapWidth) {
    const float alignment = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
    const std::vector<Character> characters = Decode(text);
    TextLayout layout;
    layout.size = size;
    layout.characters.reserve(characters.size());
    for (std::span<const Character> rest = characters; !rest.empty();) {
        const LineBreak end = FindBreak(rest, size, wrapWidth);
        AppendLine(layout, rest.first(end.length), alignment);
        rest = rest.subspan(end.length + end.skipped);
        if (end.skipped == 0 && !rest.empty()) layout.splitsWord = true;
    }
    // Two lines of size 20 are 46 high, with middles at 0 and -26; adding (46 - 20) / 2 = 13 puts
    // them at 13 and -13.
    const Vec2 toMiddle((alignment - 0.5f) * layout.extent.x, (layout.extent.y - size) / 2);
    for (Character& character : layout.characters) character.pen += toMiddle;
    return layout;
}

// Going byte by byte keeps longer UTF-8 sequences whole, since the '<' of a tag cannot occur
// inside one.
std::string PlainText(std::string_view text) {
    std::string plain;
    std::optional<Color> color;
    while (!text.empty()) {
        if (TakeTag(text, color)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace gridhold
