// Typed reading of one book line. A bad value is noted as a problem and reads as its fallback.
#pragma once

#include <glm/glm.hpp>

#include <set>

#include "engine/core/color.h"
#include "engine/render/data/book.h"

namespace gridhold::render {

inline glm::vec4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

// "a~b", or one number for both ends.
struct Range {
    float from = 0;
    float to = 0;

    float At(float share) const { return from + (to - from) * share; }
};

// A value over time 0 to 1: "a,b,c" spaces the keys evenly and "0:a,.2:b,1:c" places them.
struct Curve {
    std::vector<glm::vec2> keys;

    // Straight between the keys.
    float At(float time) const;
    // Easing in and out of each key.
    float EasedAt(float time) const;
};

// "a/b/c": colours spaced evenly over 0 to 1, not premultiplied.
struct Gradient {
    std::vector<glm::vec4> stops;

    glm::vec4 At(float share) const;
};

class Fields {
public:
    Fields(const BookLine& line, const Palette& palette, Problems& problems)
        : line_(line), palette_(palette), problems_(problems) {}

    const std::string& Kind() const { return line_.kind; }
    // The line's name as a picture or model: palette names in it, as in "comet:A,B", are replaced by their values.
    std::string Reference() const { return Resolve(line_.name); }

    bool Has(std::string_view key);
    std::string Text(std::string_view key, std::string_view fallback = "");
    float Number(std::string_view key, float fallback);
    int Count(std::string_view key, int fallback, int least, int most);
    std::vector<float> Numbers(std::string_view key, std::size_t least, std::size_t most);
    // One number stands for all three; with two, z is 0.
    glm::vec3 Vector(std::string_view key, glm::vec3 fallback);
    Range Span(std::string_view key, Range fallback);
    Curve Keys(std::string_view key, float fallback);
    Gradient Colors(std::string_view key, std::string_view fallback = "ffffff");
    // The stops of a gradient as they would be written, "ff0000,00ff00".
    std::string ColorList(std::string_view key);

    std::vector<float> ParseNumbers(std::string_view text, std::size_t least, std::size_t most);
    void Fail(std::string_view cause);
    // Notes each option that nothing asked for.
    void RejectUnread();

private:
    std::string Resolve(std::string_view text) const;
    float ParseNumber(std::string_view text);

    const BookLine& line_;
    const Palette& palette_;
    Problems& problems_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace gridhold::render
