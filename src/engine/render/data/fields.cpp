/*
 * Turns the text options of one line into numbers, curves and colours, and samples those curves
 * and gradients. Readers look their option up through Has, which also records the key, and take
 * its text through Resolve, which puts palette values in place of names. RejectUnread then
 * compares the record with the line, so it has to come after all the reads.
 */
#include "engine/render/data/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/format.h"

namespace gridhold::render {
namespace {

// Needs at least one key, with times in rising order. Before the first and after the last key the
// value stays level.
template <class Shape>
float Sample(const std::vector<glm::vec2>& keys, float time, Shape shape) {
    if (time <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Skipping keys at or before the time leaves a gap above zero to divide by. Where two keys
        // share a time, the later one takes over at once, which makes a step.
        if (time >= keys[i].x) continue;
        return glm::mix(keys[i - 1].y, keys[i].y, shape((time - keys[i - 1].x) / (keys[i].x - keys[i - 1].x)));
    }
    return keys.back().y;
}

}  // namespace

float Curve::At(float time) const {
    return Sample(keys, time, [](float t) { return t; });
}

float Curve::EasedAt(float time) const {
    // The slope is zero at both ends of each stretch: a quarter of the way in gives 0.0625 * 2.5 =
    // 0.156.
    return Sample(keys, time, [](float t) { return t * t * (3 - 2 * t); });
}

glm::vec4 Gradient::At(float share) const {
    // With three stops, a share of 0.75 is position 1.5, halfway between the second and the third.
    // There must be a stop, or the unsigned size - 1 wraps around.
    const float position = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return glm::mix(stops[index], stops[std::min(index + 1, stops.size() - 1)], glm::fract(position));
}

std::string Fields::Resolve(std::string_view text) const {
    std::string result;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(":,/="), text.size());
        const std::string_view word = text.substr(0, end);
        const std::string_view separator = text.substr(end, 1);
        // Only words that begin with a capital are looked up, and one before '=' is a key and
        // stays. With A=ff0000 in the palette, "comet:A,B" becomes "comet:ff0000,B" if B is
        // unknown. Values put in are not looked up again.
        const bool isSlot = !word.empty() && std::isupper(static_cast<unsigned char>(word[0])) && separator != "=";
        const auto slot = isSlot ? palette_.find(word) : palette_.end();
        result.append(slot != palette_.end() ? slot->second : word).append(separator);
        text.remove_prefix(end + separator.size());
    }
    return result;
}

bool Fields::Has(std::string_view key) {
    // Recorded even when the line lacks the option.
    read_.emplace(key);
    return line_.options.contains(key);
}

std::string Fields::Text(std::string_view key, std::string_view fallback) {
    return Has(key) ? Resolve(line_.options.find(key)->second) : std::string(fallback);
}

float Fields::ParseNumber(std::string_view text) {
    if (const std::optional<float> value = ParseFloat(text)) return *value;
    Fail(fmt::format("'{}' is not a number", text));
    return 0;
}

std::vector<float> Fields::ParseNumbers(std::string_view text, std::size_t least, std::size_t most) {
    std::vector<float> numbers;
    for (const auto piece : SplitWords(text, ',')) numbers.push_back(ParseNumber(piece));
    if (numbers.size() < least || numbers.size() > most) {
        Fail(fmt::format("'{}' has too {} numbers", text, numbers.size() < least ? "few" : "many"));
        // Missing numbers become 0 and extra ones are cut, so callers can index up to `least` even
        // after a failure.
        numbers.resize(std::clamp(numbers.size(), least, most));
    }
    return numbers;
}

std::vector<float> Fields::Numbers(std::string_view key, std::size_t least, std::size_t most) {
    return Has(key) ? ParseNumbers(Text(key), least, most) : std::vector<float>();
}

float Fields::Number(std::string_view key, float fallback) { return Has(key) ? ParseNumber(Text(key)) : fallback; }

int Fields::Count(std::string_view key, int fallback, int least, int most) {
    if (!Has(key)) return fallback;
    const float value = Number(key, 0);
    // A NaN fails both comparisons and so gets the fallback too. Fractions are cut off: 2.7 counts
    // as 2.
    if (value >= static_cast<float>(least) && value <= static_cast<float>(most)) return static_cast<int>(value);
    Fail(fmt::format("'{}' must be from {} to {}", key, least, most));
    return fallback;
}

glm::vec3 Fields::Vector(std::string_view key, glm::vec3 fallback) {
    const auto numbers = Numbers(key, 1, 3);
    // No numbers means the option is absent. "2" gives (2, 2, 2), and "2,3" gives (2, 3, 0).
    if (numbers.size() < 2) return numbers.empty() ? fallback : glm::vec3(numbers[0]);
    return {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0};
}

Range Fields::Span(std::string_view key, Range fallback) {
    if (!Has(key)) return fallback;
    const std::string text = Text(key);
    const std::size_t tilde = text.find('~');
    const float from = ParseNumber(text.substr(0, tilde));
    return {from, tilde == std::string::npos ? from : ParseNumber(text.substr(tilde + 1))};
}

Curve Fields::Keys(std::string_view key, float fallback) {
    const std::string text = Text(key);
    const auto pieces = SplitWords(text, ',');
    Curve curve;
    for (const auto piece : pieces) {
        const std::size_t colon = piece.find(':');
        if (colon == std::string_view::npos) {
            // "1,3,2" has two gaps, so its keys fall at 0, 0.5 and 1. The minimum of 1 keeps a
            // lone key from dividing by zero.
            const auto gaps = static_cast<float>(std::max<std::size_t>(pieces.size() - 1, 1));
            curve.keys.emplace_back(static_cast<float>(curve.keys.size()) / gaps, ParseNumber(piece));
        } else {
            curve.keys.emplace_back(ParseNumber(piece.substr(0, colon)), ParseNumber(piece.substr(colon + 1)));
        }
    }
    if (!std::ranges::is_sorted(curve.keys, {}, [](glm::vec2 point) { return point.x; })) {
        Fail(fmt::format("the keys of '{}' go back in time", key));
    }
    // Sample relies on there being a key.
    if (curve.keys.empty()) curve.keys.emplace_back(0, fallback);
    return curve;
}

Gradient Fields::Colors(std::string_view key, std::string_view fallback) {
    const std::string text = Text(key, fallback);
    Gradient gradient;
    for (const auto piece : SplitWords(text, '/')) {
        if (const auto color = ParseColor(piece)) {
            gradient.stops.push_back(ToVector(*color));
        } else {
            Fail(fmt::format("'{}' is neither a colour nor in the palette", piece));
        }
    }
    // Bad pieces are left out and the rest spread over the whole range. With none left the
    // gradient is opaque white, since At needs a stop.
    if (gradient.stops.empty()) gradient.stops.emplace_back(1);
    return gradient;
}

std::string Fields::ColorList(std::string_view key) {
    // Palette names are already replaced here, so "A/B" comes out as the two colour values with a
    // comma between.
    std::string text = Text(key, "ffffff");
    std::ranges::replace(text, '/', ',');
    return text;
}

void Fields::Fail(std::string_view cause) { problems_.push_back(fmt::format("{}: {}", line_.place, cause)); }

void Fields::RejectUnread() {
    for (const auto& [key, value] : line_.options) {
        if (!read_.contains(key)) Fail(fmt::format("'{}' has no option '{}'", line_.kind, key));
    }
}

}  // namespace gridhold::render
