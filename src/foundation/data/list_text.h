// Lists written as one text: "/" in table cells and decks, "_" in ids. An empty text is an empty list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gridhold {

std::vector<std::string> SplitList(std::string_view text, char separator = '/');
std::string JoinList(const std::vector<std::string>& parts, char separator = '/');
std::string JoinList(const std::vector<int>& parts, char separator = '/');

// A part that is not a number reads as 0, so that paired lists stay paired.
std::vector<int> SplitInts(std::string_view text, char separator = '/');
std::vector<float> SplitFloats(std::string_view text, char separator = '/');

}  // namespace gridhold
