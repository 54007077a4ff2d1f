/*
 * Splits joined texts into lists and joins lists back, with the number versions built on the text
 * versions, so that the rule for an empty text is kept in SplitList alone.
 */
#include "foundation/data/list_text.h"

#include "engine/core/format.h"

namespace gridhold {
namespace {

template <class T>
std::vector<T> SplitNumbers(std::string_view text, char separator, std::optional<T> (*parse)(std::string_view)) {
    std::vector<T> numbers;
    // "10/x/30" becomes 10, 0, 30: the bad part keeps its place.
    for (const std::string& part : SplitList(text, separator)) numbers.push_back(parse(part).value_or(0));
    return numbers;
}

}  // namespace

std::vector<std::string> SplitList(std::string_view text, char separator) {
    return text.empty() ? std::vector<std::string>{} : Split(text, separator);
}

// The length is given because a single char has no terminating null after it.
std::string JoinList(const std::vector<std::string>& parts, char separator) { return Join(parts, {&separator, 1}); }

std::string JoinList(const std::vector<int>& parts, char separator) {
    std::vector<std::string> texts;
    texts.reserve(parts.size());
    for (const int part : parts) texts.push_back(std::to_string(part));
    return JoinList(texts, separator);
}

std::vector<int> SplitInts(std::string_view text, char separator) { return SplitNumbers(text, separator, ParseInt); }
std::vector<float> SplitFloats(std::string_view text, char separator) {
    return SplitNumbers(text, separator, ParseFloat);
}

}  // namespace gridhold
