/*
 * Turns numbers, times and colours into text and back, and cuts and joins strings. The parsers
 * trim surrounding space, must use up the whole text, and give nothing when it doesn't fit. Trim
 * and SplitWords return views, so the caller's text has to outlive their results.
 */
#include "engine/core/format.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace gridhold {
namespace {

constexpr int kSignificantDigits = 7;
constexpr const char* kUtcFormat = "%FT%TZ";

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses leftovers such as the `px` in `12px`, and empty text.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string NumberText(float value) {
    // Also catches negative zero, which would otherwise keep its minus sign.
    if (value == 0) return "0";
    // Infinity and NaN have no exponent for the steps below to read.
    if (!std::isfinite(value)) return fmt::format("{}", value);
    // Rounding to seven digits comes first, so that the exponent is that of the rounded number.
    // For 1234.5 the text is 1.234500e+03, which leaves 6 - 3 = 3 decimals, then `1234.500`, and
    // finally `1234.5`.
    const std::string scientific = fmt::format("{:.{}e}", value, kSignificantDigits - 1);
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
    const int decimals = std::max(kSignificantDigits - 1 - exponent, 0);
    // Prints the rounded value, not the original: 16777216 becomes 16777220, with no digits beyond
    // the seventh.
    std::string text = fmt::format("{:.{}f}", *Parse<double>(scientific), decimals);
    // Without decimals the zeros at the end belong to the number and must stay.
    if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string GroupedText(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Stops short of the first digit, so -123456 becomes `-123,456` and no comma follows the minus
    // sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string DurationText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // Hours don't wrap into days: 3725 gives `1:02:05` and 90000 gives `25:00:00`.
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string UtcText(UtcTime time) { return date::format(kUtcFormat, time); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = Parse<float>(text);
    // from_chars also accepts words such as `inf` and `nan`, which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<UtcTime> ParseUtc(std::string_view text) {
    std::istringstream stream{std::string(Trim(text))};
    UtcTime time;
    date::from_stream(stream, kUtcFormat, time);
    // Text left over after the time makes the whole parse fail.
    if (stream.fail() || stream.peek() != EOF) return std::nullopt;
    return time;
}

std::optional<Color> ParseColor(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    // Three digits stand for one channel each, so `f80` gives 1, 8 / 15 and 0. Alpha stays 1
    // unless there are eight digits.
    const std::size_t digits = text.size() == 3 ? 1 : 2;
    float channels[] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Keeps empty pieces: `a,,b` gives three, and an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

// Unlike Split, trims the pieces and drops empty ones: `a, ,b,` gives `a` and `b`.
std::vector<std::string_view> SplitWords(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (const std::string_view word = Trim(text.substr(0, end)); !word.empty()) words.push_back(word);
        // After the last word there is no separator to skip, so the step is held to what is left.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

}  // namespace gridhold
