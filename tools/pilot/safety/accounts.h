// The player's account in memory and on disk, and what must always be true of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pilot/prepared_account.h"

namespace gridhold {

// Nothing until the game has loaded one.
std::optional<PreparedAccount> AccountInMemory();
// What a game started on the folder would find. It reads a copy, so a game may have the folder open.
Result<PreparedAccount> AccountOnDisk(const std::filesystem::path& dataFolder);

// Every stored column, one a line.
std::string AccountText(const PreparedAccount& account);
// The names of the columns that differ, such as "gem, itemList"; empty when none does.
std::string DifferingColumns(const PreparedAccount& one, const PreparedAccount& other);

// A line for each negative currency, empty stack, broken deck and serial that would be used twice.
std::vector<std::string> FindBreaches(const PreparedAccount& account);

}  // namespace gridhold
