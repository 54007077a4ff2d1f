#include "pilot/prepared_account.h"

#include <algorithm>

#include "foundation/data/content.h"
#include "foundation/data/list_text.h"
#include "foundation/store/player_rows.h"
#include "platform/backend/local_backend.h"

namespace gridhold {
namespace {

Status SignIn(Backend& backend, BackendOp route) {
    BackendResult result = backend.Initialize();
    if (result.IsSuccess()) result = backend.Call({route});
    return result.IsSuccess() ? Status{} : Failure{result.message};
}

template <class Record>
Status ReadTable(Backend& backend, const std::string& table, Record& record) {
    const RowReading<Record> row = ReadRow<Record>(backend.Call({BackendOp::Read, table}).body, Content());
    if (!row.found || !row.fault.empty()) return Failure{table + ": " + (row.found ? row.fault : "no row")};
    record = row.record;
    return {};
}

}  // namespace

std::string PreparedAccount::AddBlock(int shapeID, int attNum, int level, int gradeNum) {
    blocks.userBlock.push_back({MakeBlockID(shapeID, attNum, ++play.blockIndex), gradeNum, level});
    return blocks.userBlock.back().blockID;
}

std::string PreparedAccount::AddMonster(int index, int level, int gradeNum) {
    monsters.userMonster.push_back({MakeMonsterID(index, ++play.monsterIndex), gradeNum, level});
    if (std::ranges::count(monsters.monCollection, index) == 0) monsters.monCollection.push_back(index);
    return monsters.userMonster.back().userMonID;
}

PreparedAccount RichAccount() {
    constexpr int kStack = 2000;
    constexpr int kEggStack = 5;
    constexpr int kMonsterStride = 3;
    PreparedAccount account{{.level = 24,
                             .levelExp = 120'000,
                             .coin = 485'000,
                             .gem = 36'500,
                             .energy = 73,
                             .maxEnergy = 73,
                             .maxClearStage = 60}};
    for (const Item& item : Content().itemConfig.itemList) {
        if (ItemId::IsCurrency(item.id)) continue;
        account.play.itemList.push_back({item.id, ItemId::IsEgg(item.id) ? kEggStack : kStack});
    }

    // Every other one is at its grade's highest level, ready for a grade-up.
    const auto gradeOf = [](int i) { return i / 2 % Grade::kCount; };
    const auto levelOf = [&](int i) { return CONSTANTS::maxLevelList[gradeOf(i)] - i % 2 * Grade::kCount; };
    const DataTable& table = Content().dataTable;
    for (int i = 0; i < std::ssize(table.shapeIDList); ++i) {
        account.AddBlock(table.shapeIDList[i], i % Attribute::kCount, levelOf(i), gradeOf(i));
    }
    for (int i = 0; i < std::ssize(table.monStatDataDic) / kMonsterStride; ++i) {
        account.AddMonster(1 + i * kMonsterStride, levelOf(i), gradeOf(i));
    }

    constexpr int kLevel = 55;
    account.blocks.userDeckBlock.front() = JoinList({account.AddBlock(101, Attribute::Water, kLevel, Grade::A),
                                                     account.AddBlock(302, Attribute::Fire, kLevel, Grade::S),
                                                     account.AddBlock(403, Attribute::Wind, kLevel, Grade::A),
                                                     account.AddBlock(406, Attribute::Electric, kLevel, Grade::SS)});
    account.monsters.userDeckMonster.front() =
        JoinList({account.AddMonster(10, kLevel, Grade::A), account.AddMonster(13, kLevel, Grade::S)});
    return account;
}

Status WritePreparedAccount(const std::filesystem::path& dataFolder, const PreparedAccount& account) {
    LocalBackend backend({dataFolder});
    if (Status signedIn = SignIn(backend, BackendOp::GuestLogin); !signedIn) return signedIn;
    backend.Insert(PlayerTable::kPlay, ColumnsOf(account.play));
    backend.Insert(PlayerTable::kBlocks, ColumnsOf(account.blocks));
    backend.Insert(PlayerTable::kMonsters, ColumnsOf(account.monsters));
    return backend.Flush() ? Status{} : Failure{"cannot save into " + dataFolder.string()};
}

Result<PreparedAccount> ReadStoredAccount(const std::filesystem::path& dataFolder) {
    LocalBackend backend({dataFolder});
    PreparedAccount account;
    Status status = SignIn(backend, BackendOp::TokenLogin);
    if (status) status = ReadTable(backend, PlayerTable::kPlay, account.play);
    if (status) status = ReadTable(backend, PlayerTable::kBlocks, account.blocks);
    if (status) status = ReadTable(backend, PlayerTable::kMonsters, account.monsters);
    if (!status) return status.Error();
    return account;
}

}  // namespace gridhold
