// The files that ship with the game, by their path below resources/. They are found relative to the program, whatever
// the working folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace gridhold::Resources {

Result<std::string> Read(std::string_view path);
bool Exists(std::string_view path);
// The paths of the files in a folder and below it whose names end in `suffix`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view suffix = "");

const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);

}  // namespace gridhold::Resources
