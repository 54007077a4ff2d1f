// Whole files in the player's data folder. Every failure names the file and the cause.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace gridhold {

Result<std::string> ReadFile(const std::filesystem::path& file);

// Who may read a file written here.
enum class Readers { Owner, Everyone };

// After a crash the file holds all of the old content or all of the new. Only its owner can read it, unless it ships
// with the game.
Status ReplaceFile(const std::filesystem::path& file, std::string_view content, Readers readers = Readers::Owner);

// Moves an unreadable file to a free name beside it, and gives that name.
Result<std::filesystem::path> SetFileAside(const std::filesystem::path& file);

}  // namespace gridhold
