/*
 * Turns the player's in-memory records into back-end writes and sends them. Code changes a record
 * first and then calls a saver, which names the columns it touched; Change() copies their present
 * values, so a save carries what the record holds at the time of the call. Save() is the gate
 * before the back end and decides by load state whether the writes go out. Coin and gem go through
 * SaveWithReceipts(), so the payment receipts travel in the same write. The time savers write
 * twice, first with the local reading and then with the server's.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "foundation/store/data_manager.h"

namespace gridhold {

using namespace PlayerTable;

template <class Record>
BackendWrite DataManager::Change(const char* table, const Record& record, const ColumnNames& columns) const {
    // ColumnsOf() takes an empty list as a request for the whole record, so a table in
    // `fallenBack_` is written in full, whatever columns the caller named.
    return {table, ColumnsOf(record, fallenBack_.contains(table) ? ColumnNames{} : columns)};
}

void DataManager::Save(std::vector<BackendWrite> writes, Backend::Callback done) {
    // Half-loaded records are partly another account's, or the starter set; after a logout they are nobody's. With no
    // writes, `done` hears a failure.
    if (loadState_ == LoadState::Loading || loadState_ == LoadState::Failed || loadState_ == LoadState::SignedOut) {
        writes.clear();
    }
    // This follows the clearing above, so a dropped save leaves its table marked and a later save
    // still writes the whole record. Change() has read the mark by now, because the writes are
    // built before Save() is entered.
    for (const BackendWrite& write : writes) fallenBack_.erase(write.table);
    backend.Transaction(std::move(writes), std::move(done));
}

void DataManager::SavePlay(std::string_view column) { Save({Change(kPlay, myPlayData, {column})}); }

void DataManager::SaveEnergy() { SavePlay("energy"); }
void DataManager::SaveUserBlockIndex() { SavePlay("blockIndex"); }
void DataManager::SaveUserMonsterIndex() { SavePlay("monsterIndex"); }
void DataManager::SaveUserBlockInventory() { SavePlay("maxBlockCnt"); }
void DataManager::SaveUserMonsterInventory() { SavePlay("maxMonsterCnt"); }
void DataManager::SaveUserBlockDeckCount() { SavePlay("blockDeckCnt"); }
void DataManager::SaveUserMonsterDeckCount() { SavePlay("monsterDeckCnt"); }
void DataManager::SaveUserItemList() { SavePlay("itemList"); }

void DataManager::SaveUserBlockData() { Save({Change(kBlocks, myBlockData, {"userBlock"})}); }
void DataManager::SaveBlockDeck() { Save({Change(kBlocks, myBlockData, {"userDeckBlock"})}); }
void DataManager::SaveUserMonsterData() { Save({Change(kMonsters, myMonsterData, {"userMonster"})}); }
void DataManager::SaveMonsterDeck() { Save({Change(kMonsters, myMonsterData, {"userDeckMonster"})}); }
void DataManager::SaveMonsterHatchData() { Save({Change(kMonsters, myMonsterData, {"monHatchTime"})}); }

void DataManager::SaveCoin() { SaveWithReceipts({"coin"}, {}); }
void DataManager::SaveGem(Backend::Callback done) { SaveWithReceipts({"gem"}, std::move(done)); }

void DataManager::SaveReceipts(Backend::Callback done) { SaveWithReceipts({}, std::move(done)); }

// Builds one write for the play table: the named columns, then a text column for each receipt
// held. With {"coin"} and two receipts, that is three columns.
void DataManager::SaveWithReceipts(const ColumnNames& columns, Backend::Callback done) {
    // An empty list would make Change() write the whole record, so a save of receipts alone starts
    // from a write without columns. When the table is in `fallenBack_`, the whole record is what
    // is needed, and Change() gives it.
    BackendWrite write =
        columns.empty() && !fallenBack_.contains(kPlay) ? BackendWrite{kPlay, {}} : Change(kPlay, myPlayData, columns);
    for (const auto& [column, receipt] : receipts) write.columns.push_back(TextColumn(column, receipt));
    // The device has paid once the receipt is on disk, even where that is heard after a logout.
    Save({std::move(write)}, [written = receipts, done = std::move(done)](const BackendResult& saved) {
        // `written` was copied when the save was made, so a receipt added while the answer was
        // under way is not marked by it.
        if (saved.IsSuccess()) MarkDevice(written);
        if (done) done(saved);
    });
}

void DataManager::MarkDevice(const std::map<std::string, std::string>& stored) {
    if (stored.contains(kDailyReceipt)) Prefs::SetInt(kDailyKey, 1);
}

// Takes the amount to add, unlike the setters below, which take the new value.
void DataManager::SaveMaxEnergy(int earnEnergy) {
    myPlayData.maxEnergy = SaturatingAdd(myPlayData.maxEnergy, earnEnergy);
    SavePlay("maxEnergy");
}

void DataManager::SaveStageClear(int maxStage) {
    myPlayData.maxClearStage = maxStage;
    SavePlay("maxClearStage");
}

void DataManager::SaveUserLevel(int userLevel) {
    myPlayData.level = userLevel;
    SavePlay("level");
}

void DataManager::SaveUserExp(int exp) {
    myPlayData.levelExp = exp;
    SavePlay("levelExp");
}

// Expects the monster and its raised serial to be in the records already. Both tables go out in
// one Save(), so that the monster and the counter its id came from are not split over two
// transactions.
void DataManager::SaveEarnMonsterData(int monIndex) {
    ColumnNames columns{"userMonster"};
    // The collection gets an index once, however many such monsters are earned, and its column is
    // written just when it grew.
    if (std::ranges::count(myMonsterData.monCollection, monIndex) == 0) {
        myMonsterData.monCollection.push_back(monIndex);
        columns.emplace_back("monCollection");
    }
    Save({Change(kPlay, myPlayData, {"monsterIndex"}), Change(kMonsters, myMonsterData, columns)});
}

void DataManager::SaveUserEnergyChargeTime() { SaveTime(&UserPlayData::energyChargeTime, "energyChargeTime"); }

void DataManager::SaveUserFreeNormalSummonTime(Action callback) {
    SaveFreeSummonTime(&UserPlayData::freeNormalSummonTime, "freeNormalSummonTime", std::move(callback));
}

void DataManager::SaveUserFreeHighSummonTime(Action callback) {
    SaveFreeSummonTime(&UserPlayData::freeHighSummonTime, "freeHighSummonTime", std::move(callback));
}

// Both kinds of summon share one SuccessCallback, which is read when the answer arrives, so the
// callback given last is the one that runs.
void DataManager::SaveFreeSummonTime(std::string UserPlayData::*field, const char* column, Action callback) {
    if (callback) SuccessCallback = std::move(callback);
    SaveTime(field, column, [this] {
        // Called through a local copy, so a callback that sets SuccessCallback again does not
        // replace the function that is running.
        if (const Action success = SuccessCallback) success();
    });
}

// Stamps the field at once, so a time is saved even if no server time comes. `now` keeps that
// text, and the answer may replace it just while the field still equals it: after a second save
// with another time, the first answer is dropped.
void DataManager::SaveTime(std::string UserPlayData::*field, const char* column, Action answered) {
    const std::string now = myPlayData.*field = UtcText(GetCurrentTime());
    SavePlay(column);
    backend.GetServerTime(ForThisLoad([=, this](const BackendResult& answer) {
        // A late answer must not undo a later save.
        if (const std::string time = answer.Text("utcTime"); ParseUtc(time) && myPlayData.*field == now) {
            myPlayData.*field = time;
            SavePlay(column);
        }
        // Runs for an unreadable or outdated answer too, so the caller goes on with the time
        // already saved.
        if (answered) answered();
    }));
}

}  // namespace gridhold
