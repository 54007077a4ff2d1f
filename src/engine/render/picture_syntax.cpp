/*
 * Reads the small pieces of a picture sheet: trimmed text, lists, numbers, colours and sums. The
 * readers of values return nothing unless the whole text fits. Evaluate runs a Calculator, whose
 * methods share the unread text and take turns at its front, and which reads its numbers with
 * ReadNumber.
 */
#include "engine/render/picture_syntax.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace gridhold::picture_syntax {
namespace {

// Recursive descent; any mistake makes the result not a number.
class Calculator {
public:
    Calculator(std::string_view text, const PictureArguments& variables) : rest_(text), variables_(variables) {}

    float Whole() {
        const float value = Sum();
        return Trim(rest_).empty() ? value : NAN;
    }

private:
    bool Take(char symbol) {
        // Spaces are dropped here, before each symbol is tried, so the methods that read on after
        // a failed Take start at a visible character.
        rest_ = Trim(rest_);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    float Sum() {
        for (float value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    float Product() {
        for (float value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else
                return value;
        }
    }

    float Factor() {
        // The sign belongs to the factor alone: -2*3 is (-2)*3, and --2 is 2.
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const float value = Sum();
            return Take(')') ? value : NAN;
        }
        // A word ends at the first other character, so 1e5 is a number, but 1e-5 breaks off at
        // "1e" and fails.
        const auto end =
            std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '_'; });
        const std::string_view word(rest_.begin(), end);
        rest_.remove_prefix(word.size());
        // Tested before the variables, so a variable called min or max is never looked up.
        if (word == "min" || word == "max") return Extreme(word == "min");
        const auto variable = variables_.find(word);
        // A variable must hold one plain number; a sum in its text is not worked out. An empty
        // word, as after the plus in "2+", fails here too.
        return ReadNumber(variable == variables_.end() ? word : variable->second).value_or(NAN);
    }

    float Extreme(bool least) {
        if (!Take('(')) return NAN;
        float value = Sum();
        while (Take(',')) {
            const float other = Sum();
            if (std::isnan(other) || (least ? other < value : other > value)) value = other;
        }
        return Take(')') ? value : NAN;
    }

    std::string_view rest_;
    const PictureArguments& variables_;
};

}  // namespace

// The '\r' is for lines that end in "\r\n". The result is a view into the text given.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// "a, ,b" gives three pieces with an empty one in the middle, and an empty text gives one empty
// piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.push_back(Trim(text.substr(0, end)));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::optional<float> ReadNumber(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Text after the number fails, as in "12px". from_chars also reads "inf" and "nan", which the
    // last test refuses.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Color> ReadColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    const std::size_t digits = text.size() == 3 ? 1 : 2;
    // Alpha is 1 unless eight digits replace it.
    float channels[] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit runs to 15 and two to 255, so both "f" and "ff" give 1; "f80" gives 1, 0.533
        // and 0.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> Evaluate(std::string_view expression, const PictureArguments& variables) {
    const float value = Calculator(expression, variables).Whole();
    // A division by zero ends up here as infinity or NaN and gives nothing.
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace gridhold::picture_syntax
