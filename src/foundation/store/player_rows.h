// The player's records as rows of the back end: writing their columns, reading them back, and mending what a crash
// between two saves can leave behind.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/records.h"
#include "platform/backend/backend.h"

namespace gridhold {

struct GameContent;

namespace PlayerTable {
inline constexpr const char* kPlay = "USER_DATA";
inline constexpr const char* kBlocks = "USER_BLOCK_DATA";
inline constexpr const char* kMonsters = "USER_MONSTER_DATA";
inline constexpr const char* kApp = "USER_APP_DATA";
}  // namespace PlayerTable

using ColumnNames = std::vector<std::string_view>;

// A column of this name and a text marks a payment that must be made once: a purchase's transaction, or a gift.
inline constexpr std::string_view kReceiptPrefix = "receipt_";

// The named columns of a record; all of them when none is named. For the three User...Data records.
template <class Record>
BackendColumns ColumnsOf(const Record& record, const ColumnNames& names = {});
BackendColumn TextColumn(std::string name, const std::string& text);

template <class Record>
struct RowReading {
    bool found = true;
    // Why the row does not parse, or which of its values the game cannot use. `record` means nothing then.
    std::string fault{};
    Record record{};
    std::string inDate{};
    // Columns that the row lacks, being older than they are. They have their new-account values in `record`.
    ColumnNames lacking{};
    // The row's receipts by column (see kReceiptPrefix), read even where `record` cannot be used.
    std::map<std::string, std::string> receipts{};
};

// `body` is the answer to Backend::Read().
template <class Record>
RowReading<Record> ReadRow(const std::string& body, const GameContent& content);

// Each says whether it changed anything.
// Gives every group a deck of four owned blocks of different shapes.
bool RepairBlockDecks(UserBlockData& blocks, int groupCount);
// Gives every group a deck of two places that are empty or hold different owned monsters.
bool RepairMonsterDecks(UserMonsterData& monsters, int groupCount);
// Raises the serials to the highest owned, so that no id is made twice.
bool RepairSerials(UserPlayData& play, const UserBlockData& blocks, const UserMonsterData& monsters);

}  // namespace gridhold
