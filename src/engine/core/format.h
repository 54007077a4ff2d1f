// Numbers, times and colours as text, and back. Nothing here depends on the system's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/time.h"

namespace gridhold {

// At most seven significant digits and never an exponent: 0.1, 12, 1234568000.
std::string NumberText(float value);
// 1,234,567
std::string GroupedText(std::int64_t value);
// Hours, minutes and seconds: 5:07:09. A negative time reads as none.
std::string DurationText(std::int64_t seconds);
// 2026-01-31T09:30:00.000Z
std::string UtcText(UtcTime time);

// Each takes the whole text, but for the white space around it, or gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<UtcTime> ParseUtc(std::string_view text);
// Three, six or eight hexadecimal digits, with or without '#'.
std::optional<Color> ParseColor(std::string_view text);

std::string_view Trim(std::string_view text);
// Empty pieces are kept: "a//b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
// Only the pieces that hold something, trimmed. They are views into `text`.
std::vector<std::string_view> SplitWords(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace gridhold
