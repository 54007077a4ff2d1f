// An account written straight into a data folder, so that a game started there signs in by itself and finds it.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/result.h"
#include "foundation/data/records.h"

namespace gridhold {

// By default, a new account.
struct PreparedAccount {
    UserPlayData play{};
    UserBlockData blocks = StarterBlocks();
    UserMonsterData monsters = StarterMonsters();

    // Each takes the next serial and gives the new id.
    std::string AddBlock(int shapeID, int attNum, int level = 1, int gradeNum = 0);
    std::string AddMonster(int index, int level = 1, int gradeNum = 0);
    bool operator==(const PreparedAccount&) const = default;
};

// Well into the game: plenty of every currency and item, blocks and monsters of every grade, two allies in the deck.
PreparedAccount RichAccount();

// No game may have the folder open during either.
Status WritePreparedAccount(const std::filesystem::path& dataFolder, const PreparedAccount& account);
// The signed-in account as it is stored, with nothing repaired.
Result<PreparedAccount> ReadStoredAccount(const std::filesystem::path& dataFolder);

}  // namespace gridhold
