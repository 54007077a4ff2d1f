/*
 * Finds one font file on the machine, loads it once, and turns characters into advances and white
 * bitmaps. The first call of any public function builds the shared typeface, which searches the
 * disk; later calls reuse it, including a failure. Advances and the blank test come from cached
 * measurements, while bitmaps come from a second face that is resized for each request. A glyph is
 * drawn at twice its size, fattened, optionally outlined, then halved.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/core/files.h"
#include "engine/core/format.h"

namespace gridhold::Font {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileName = "NanumSquareRoundEB.ttf";
// Metrics come in whole pixels, so they are read from very large glyphs.
constexpr int kMeasuringSize = 1000;
// The Latin glyphs are thinner than the Hangul ones; these even them out.
constexpr float kLatinFattening = 0.018f;
constexpr float kHangulFattening = 0.006f;
constexpr char32_t kFirstHangul = 0x1100;

// A variable that is set but empty counts as unset.
std::string Environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// Looks in the font folders of the XDG convention.
fs::path FindFile() {
    // The system's /usr/share is searched even if XDG_DATA_DIRS leaves it out; the user's own
    // folder comes last, and the first match wins.
    const std::string folders = Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share") + ":/usr/share:" +
                                Environment("XDG_DATA_HOME", Environment("HOME", "") + "/.local/share");
    for (std::string_view folder : SplitWords(folders, ':')) {
        std::error_code error;
        // With an error code in place of exceptions, a folder that is missing or fails midway just
        // ends its own search.
        fs::recursive_directory_iterator file(fs::path(folder) / "fonts", fs::directory_options::skip_permission_denied,
                                              error);
        for (; !error && file != fs::end(file); file.increment(error)) {
            if (file->path().filename() == kFileName) return file->path();
        }
    }
    return {};
}

struct Metrics {
    float advance = 0;
    bool marks = false;
};

struct Typeface {
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    Typeface() {
        const fs::path file = FindFile();
        if (file.empty()) {
            problem = fmt::format("the font {} is not installed (it is in the package fonts-nanum-extra)", kFileName);
            return;
        }
        Result<std::string> read = ReadFile(file);
        if (!read) {
            problem = "cannot read the font " + read.Error().message;
            return;
        }
        bytes = std::move(*read);
        TTF_Init();
        for (Face* face : {&measuring, &drawing}) {
            SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            // SDL_TRUE gives the stream to the font library to close. The stream only points into
            // `bytes`, which must stay unchanged while the faces live.
            face->reset(TTF_OpenFontRW(stream, SDL_TRUE, kMeasuringSize));
            if (!*face) {
                problem = fmt::format("cannot read the font {}: {}", file.string(), TTF_GetError());
                return;
            }
            TTF_SetFontHinting(face->get(), TTF_HINTING_NONE);
        }
    }

    const Metrics& Measure(char32_t code) {
        const auto [known, added] = metrics.try_emplace(code);
        // After a problem the faces may be null, so the fresh entry stays at zero: no advance and
        // no marks.
        if (!added || problem) return known->second;
        int left = 0, right = 0, advance = 0;
        TTF_GlyphMetrics32(measuring.get(), code, &left, &right, nullptr, nullptr, &advance);
        // An advance of 620 at size 1000 is kept as 0.62, which moves the pen 12.4 pixels in text
        // of size 20.
        known->second = {static_cast<float>(advance) / kMeasuringSize,
                         right > left && TTF_GlyphIsProvided32(measuring.get(), code)};
        return known->second;
    }

    std::optional<std::string> problem;
    // Held in memory: processes forked from one another would share an open file's position, and lose glyphs.
    std::string bytes;
    // Declared after `bytes`, so that both faces are closed before the memory they read is freed.
    Face measuring{nullptr, TTF_CloseFont};
    Face drawing{nullptr, TTF_CloseFont};
    std::unordered_map<char32_t, Metrics> metrics;
};

Typeface& TheTypeface() {
    static Typeface typeface;
    return typeface;
}

int HalfRoundedUp(float halfPixels) { return static_cast<int>(std::ceil(halfPixels / 2)); }

// The outline is left out where the face hides it, or it would darken the face of fading text.
Bitmap OutlineOf(const Bitmap& face, float width) {
    Bitmap outline = face.Outline(width, kWhite).Halved();
    const Bitmap cover = face.Halved();
    for (std::size_t i = 0; i < outline.rgba.size(); ++i) {
        // Only fully covered pixels lose the outline; at the face's soft edge both remain, so no
        // gap shows between them.
        if (cover.rgba[i] == 255) outline.rgba[i] = 0;
    }
    return outline;
}

}  // namespace

std::optional<std::string> Problem() { return TheTypeface().problem; }

float Advance(char32_t code) { return TheTypeface().Measure(code).advance; }

bool IsBlank(char32_t code) { return code != ' ' && code != '\n' && !TheTypeface().Measure(code).marks; }

Glyph Rasterise(const GlyphRequest& request) {
    if (!TheTypeface().Measure(request.code).marks) return {};
    TTF_Font* font = TheTypeface().drawing.get();
    TTF_SetFontSize(font, request.size);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(font, request.code, &left, &right, &bottom, &top, nullptr);
    const Bitmap line = Bitmap::Adopt(TTF_RenderGlyph32_Blended(font, request.code, {255, 255, 255, 255}));

    const float fattening =
        static_cast<float>(request.size) * (request.code < kFirstHangul ? kLatinFattening : kHangulFattening);
    // Quarter pixels become the half pixels used here: 6 gives 3, which is 1.5 pixels once halved.
    const float outline = static_cast<float>(request.outline) / 2;
    const float margin = fattening + outline + 2;
    Glyph glyph;
    // Negating around the rounding pushes the edge outwards. With a margin of 2.72 and `left` 2,
    // 0.36 rounds up to 1, so the bitmap starts at -1.
    glyph.left = -HalfRoundedUp(margin - static_cast<float>(left));
    glyph.top = HalfRoundedUp(static_cast<float>(top) + margin);
    const int width = HalfRoundedUp(static_cast<float>(right) + margin) - glyph.left;
    const int height = glyph.top + HalfRoundedUp(margin + outline * Bitmap::kOutlineDrop - static_cast<float>(bottom));

    // The library's line starts at the pen, or at the glyph where that reaches further left or up.
    Bitmap face = Bitmap::Blank(2 * width, 2 * height);
    // Places the pen at column -2 * glyph.left and the baseline at row 2 * glyph.top. Both are
    // even, so halving keeps them on whole pixels unless a shift is asked for.
    face.Draw(line, std::min(left, 0) + request.shift - 2 * glyph.left,
              2 * glyph.top - std::max(TTF_FontAscent(font), top));
    face.Draw(face.Silhouette(fattening, 0, kWhite));
    glyph.bitmap = request.outline > 0 ? OutlineOf(face, outline) : face.Halved();
    return glyph;
}

}  // namespace gridhold::Font
