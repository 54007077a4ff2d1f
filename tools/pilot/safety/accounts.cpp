#include "pilot/safety/accounts.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "foundation/store/data_manager.h"
#include "pilot/temporary_folder.h"
#include "platform/backend/local_backend.h"

namespace gridhold {
namespace {

BackendColumns AllColumns(const PreparedAccount& account) {
    BackendColumns all;
    for (const BackendColumns& row :
         {ColumnsOf(account.play), ColumnsOf(account.blocks), ColumnsOf(account.monsters)}) {
        all.insert(all.end(), row.begin(), row.end());
    }
    return all;
}

}  // namespace

std::optional<PreparedAccount> AccountInMemory() {
    const DataManager* data = DataManager::Instance();
    if (!data || !data->IsLoaded()) return std::nullopt;
    return PreparedAccount{data->myPlayData, data->myBlockData, data->myMonsterData};
}

Result<PreparedAccount> AccountOnDisk(const std::filesystem::path& dataFolder) {
    const std::string save = LocalBackend::kSaveFile;
    const TemporaryFolder copy;
    for (const std::string& file : {save, save + "-wal", std::string(LocalBackend::kTokenFile)}) {
        std::error_code absent;
        std::filesystem::copy_file(dataFolder / file, copy.Path() / file, absent);
    }
    return ReadStoredAccount(copy.Path());
}

std::string AccountText(const PreparedAccount& account) {
    std::string text;
    for (const BackendColumn& column : AllColumns(account)) text += column.name + ' ' + column.json + '\n';
    return text;
}

std::string DifferingColumns(const PreparedAccount& one, const PreparedAccount& other) {
    const BackendColumns ones = AllColumns(one);
    const BackendColumns others = AllColumns(other);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < ones.size(); ++i) {
        if (ones[i].json != others[i].json) names.push_back(ones[i].name);
    }
    return fmt::to_string(fmt::join(names, ", "));
}

std::vector<std::string> FindBreaches(const PreparedAccount& account) {
    std::vector<std::string> breaches;
    const auto require = [&](bool holds, const char* breach) {
        if (!holds) breaches.emplace_back(breach);
    };
    auto [play, blocks, monsters] = account;
    require(play.coin >= 0 && play.gem >= 0 && play.energy >= 0, "a currency is negative");
    require(std::ranges::all_of(play.itemList, [](const ItemData& stack) { return stack.itemCount > 0; }),
            "the bag holds an empty stack");
    // Whatever the load would have to repair is broken.
    require(!RepairBlockDecks(blocks, play.blockDeckGroupCount), "a block deck is broken");
    require(!RepairMonsterDecks(monsters, play.monsterDeckGroupCount), "a monster deck is broken");
    require(!RepairSerials(play, blocks, monsters), "a serial would be used twice");
    return breaches;
}

}  // namespace gridhold
