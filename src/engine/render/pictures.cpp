/*
 * Keeps the library of named pictures and draws them as bitmaps. Entries come from the sheet files
 * or from Define, while DefinePainter adds pictures drawn by a function. Rasterise asks Style for
 * the options, then either calls the painter or expands the entry to SVG, has SDL_image draw it,
 * and adds outline and shadow. They share one Library, in which styles are cached by full name.
 * Replacing an entry or painter clears that cache and raises the revision.
 */
#include "engine/render/pictures.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/picture_sheet.h"

namespace gridhold::Pictures {
namespace {

constexpr Color kShadowColor{0.07f, 0.04f, 0.16f, 0.3f};

// The state behind all the functions here. The constructor works on its own members and does not
// call TheLibrary, which would enter the static object's construction a second time.
struct Library {
    Library() {
        std::vector<std::string> found;
        for (const std::string& file : Resources::List("Pictures", ".art")) {
            const Result<std::string> text = Resources::Read(file);
            if (text)
                ParsePictureSheet(file, *text, entries, found);
            else
                found.push_back(text.Error().message);
        }
        Note(found);
    }

    void Note(const std::vector<std::string>& found) {
        for (const std::string& problem : found) {
            // The two sets differ in how long they last: TakeProblems empties problems, while
            // logged keeps growing, so the same mistake is logged once however often it is found.
            if (logged.insert(problem).second) Log::Error("{}", problem);
            problems.insert(problem);
        }
    }

    void Invalidate() {
        // All styles go, since one may hold options taken over from the entry that changed.
        styles.clear();
        ++revision;
    }

    PictureEntries entries;
    std::map<std::string, Painter, std::less<>> painters;
    // The text last given to Define for each name. It shows whether a definition changed, and
    // which names Names leaves out.
    std::map<std::string, std::string, std::less<>> definitions;
    std::map<std::string, PictureStyle, std::less<>> styles;
    std::set<std::string> problems;
    std::set<std::string> logged;
    int revision = 0;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// Empty unless every piece is a number that is not negative.
std::vector<float> ReadLengths(std::string_view text, char separator) {
    std::vector<float> lengths;
    for (std::string_view piece : SplitWords(text, separator)) {
        // A piece that is not a number becomes -1, so one test refuses it along with the negative
        // ones.
        const float length = ParseFloat(piece).value_or(-1);
        if (length < 0) return {};
        lengths.push_back(length);
    }
    return lengths;
}

// False when the value does not suit the option.
bool ApplyOption(PictureStyle& style, std::string_view key, std::string_view value) {
    const std::vector<float> n = ReadLengths(value, key == "size" ? 'x' : ',');
    if (key == "fit") {
        style.sizing = PictureStyle::Sizing::Fit;
    } else if (key == "size") {
        // One number stands for both sides, so size=64 is 64 by 64. Zero is refused because
        // Rasterise and DrawSvg scale by the grid.
        if (n.empty() || n.size() > 2 || n.front() * n.back() == 0) return false;
        style.grid = {n.front(), n.back()};
    } else if (key == "slice") {
        if (n.size() != 1 && n.size() != 4) return false;
        style.sizing = PictureStyle::Sizing::Slice;
        // The minimum is left and bottom, the maximum right and top: slice=10,20,30,40 gives
        // (10,40) and (30,20).
        style.sliceMin = {n.front(), n.back()};
        style.sliceMax = n.size() == 1 ? style.sliceMin : Vec2(n[2], n[1]);
    } else if (key == "ink") {
        // An unreadable colour still leaves a usable ink, and the false result gets it reported.
        style.ink = ParseColor(value).value_or(kInkColor);
        return ParseColor(value).has_value();
    } else if (key == "line" || key == "shadow" || key == "pad") {
        if (n.size() != 1) return false;
        (key == "line" ? style.line : key == "shadow" ? style.shadow : style.pad) = n.front();
    }
    // Other keys are parameters of the drawing, so they are no mistake.
    return true;
}

PictureStyle ReadStyle(const PictureEntry& entry, const PictureCall& call) {
    PictureStyle style;
    for (const auto& [key, value] : ResolveOptions(TheLibrary().entries, entry, call.Arguments())) {
        if (ApplyOption(style, key, value)) continue;
        TheLibrary().Note({fmt::format("{}:{}: bad option {}={}", entry.file, entry.line, key, value)});
    }
    return style;
}

// The name must be among the entries, as the result of find is used untested; Rasterise and Check
// see to that first.
std::string Elements(const PictureCall& call, Vec2 grid) {
    Library& library = TheLibrary();
    PictureArguments arguments = call.Arguments();
    // Assigned, not inserted, so the grid's size replaces a w or h given in the call.
    arguments["w"] = fmt::to_string(grid.x);
    arguments["h"] = fmt::to_string(grid.y);
    std::vector<std::string> found;
    std::string elements = ExpandPicture(library.entries, library.entries.find(call.name)->second, arguments, found);
    library.Note(found);
    return elements;
}

Bitmap DrawSvg(const std::string& elements, Vec2 grid, glm::ivec2 pixels, glm::ivec2 margin) {
    const glm::ivec2 whole = pixels + 2 * margin;
    // The margin widens the view along with the picture, so the grid keeps its scale. A grid of
    // 100 on 50 pixels with a margin of 5 is 2 units a pixel: 60 pixels in all, showing 120 units
    // from -10.
    const Vec2 unitsPerPixel = grid / Vec2(pixels);
    const Vec2 corner = -Vec2(margin) * unitsPerPixel;
    const Vec2 view = Vec2(whole) * unitsPerPixel;
    const std::string svg = fmt::format(
        "<svg width='{}' height='{}' viewBox='{:f} {:f} {:f} {:f}' preserveAspectRatio='none'>"
        "<g stroke-linejoin='round' stroke-linecap='round'>{}</g></svg>",
        whole.x, whole.y, corner.x, corner.y, view.x, view.y, elements);
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Bitmap bitmap = Bitmap::Adopt(IMG_LoadSVG_RW(stream));
    // The stream reads the memory of svg in place, so both must last until the picture is loaded.
    // IMG_LoadSVG_RW does not close the stream.
    SDL_RWclose(stream);
    return bitmap;
}

Bitmap Outlined(const Bitmap& shape, float width, Color ink) {
    Bitmap result = shape.Outline(width, ink);
    result.Draw(shape);
    return result;
}

Bitmap Shadowed(const Bitmap& shape, float distance) {
    Bitmap result = Bitmap::Blank(shape.width, shape.height);
    // The silhouette goes down first, moved along y by whole pixels, and the shape then covers it.
    result.Draw(shape.Silhouette(0, 0, kShadowColor), 0, static_cast<int>(std::lround(distance)));
    result.Draw(shape);
    return result;
}

}  // namespace

void Define(const std::string& name, std::string_view options, std::string_view body) {
    Library& library = TheLibrary();
    std::string text = fmt::format("@{} {}\n{}", name, options, body);
    std::string& known = library.definitions[name];
    // Repeating a definition changes nothing and keeps the cached styles.
    if (known == text) return;
    known = std::move(text);
    // The old entry has to go before the parse, which refuses a name that is already there. This
    // is also how a definition replaces an entry from a sheet.
    if (library.entries.erase(name) > 0) library.Invalidate();
    std::vector<std::string> found;
    // The name serves as the file, so a mistake in the first line of the body is reported as
    // "name:2".
    ParsePictureSheet(name, known, library.entries, found);
    library.Note(found);
}

void DefinePainter(const std::string& name, Painter painter) {
    Library& library = TheLibrary();
    if (library.painters.erase(name) > 0) library.Invalidate();
    // An empty painter only removes the one before.
    if (painter) library.painters.emplace(name, std::move(painter));
}

bool Exists(std::string_view name) {
    const PictureCall call(name);
    return TheLibrary().entries.contains(call.name) || TheLibrary().painters.contains(call.name);
}

// The pointer leads into the cache and holds until the next Invalidate. An unknown name is not
// cached, so it can be found once it is defined.
const PictureStyle* Style(std::string_view name) {
    Library& library = TheLibrary();
    if (const auto known = library.styles.find(name); known != library.styles.end()) return &known->second;
    if (!Exists(name)) {
        library.Note({fmt::format("there is no picture \"{}\"", name)});
        return nullptr;
    }
    const PictureCall call(name);
    const auto entry = library.entries.find(call.name);
    const PictureStyle style = entry == library.entries.end() ? PictureStyle{} : ReadStyle(entry->second, call);
    return &library.styles.emplace(name, style).first->second;
}

Bitmap Rasterise(std::string_view name, int width, int height, float pixelsPerUnit) {
    const PictureStyle* style = Style(name);
    if (!style || width <= 0 || height <= 0) return {};
    const PictureCall call(name);
    // A painter goes before an entry of the same name. It gets the exact size, and no margin,
    // outline or shadow is added to what it returns.
    if (const auto painter = TheLibrary().painters.find(call.name); painter != TheLibrary().painters.end()) {
        return painter->second(call.argumentText, width, height);
    }
    const glm::ivec2 pixels(width, height);
    // With Fit the grid follows the size asked for: 200 pixels at 2 a unit make 100 units.
    // Otherwise the fixed grid is stretched over the pixels.
    const Vec2 grid = style->sizing == PictureStyle::Sizing::Fit ? Vec2(pixels) / pixelsPerUnit : style->grid;
    const float overhang = (style->line * (1 + Bitmap::kOutlineDrop) + style->shadow) * pixelsPerUnit;
    // The bitmap grows by this much on all four sides. For 200 pixels on a grid of 100 at 2 pixels
    // a unit, pad=5 needs 10 and shadow=7 needs 14 and 1 more, so the margin is 25 and the bitmap
    // 250 wide.
    const glm::ivec2 margin(glm::ceil(style->pad * Vec2(pixels) / grid + (overhang > 0 ? overhang + 1 : 0)));
    // An outline traced at the final size would have steps in it.
    const int detail = style->line > 0 ? 2 : 1;
    Bitmap bitmap = DrawSvg(Elements(call, grid), grid, pixels * detail, margin * detail);
    // The shape was drawn at twice the size, so the line is doubled too, and halving brings both
    // to the final size. The shadow comes afterwards, at the final scale, and so falls from the
    // outline as well.
    if (style->line > 0) bitmap = Outlined(bitmap, style->line * pixelsPerUnit * 2, style->ink).Halved();
    if (style->shadow > 0) bitmap = Shadowed(bitmap, style->shadow * pixelsPerUnit);
    return bitmap;
}

void Check(std::string_view name) {
    const PictureStyle* style = Style(name);
    const PictureCall call(name);
    // Expanded only for the mistakes that Elements notes; nothing is drawn. A name that has just a
    // painter has no text to check.
    if (style && TheLibrary().entries.contains(call.name)) Elements(call, style->grid);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : TheLibrary().entries) {
        // Leaves out what came from Define, even where it replaced an entry from a sheet.
        if (!TheLibrary().definitions.contains(name)) names.push_back(name);
    }
    return names;
}

std::vector<std::string> TakeProblems() {
    // Hands over the problems found since the last call, sorted and without repeats.
    const std::set<std::string> problems = std::exchange(TheLibrary().problems, {});
    return {problems.begin(), problems.end()};
}

int Revision() { return TheLibrary().revision; }

}  // namespace gridhold::Pictures
