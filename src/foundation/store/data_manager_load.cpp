/*
 * Loads the player's three rows, repairs them and announces that the game may start. LoadTotalData
 * asks for each row through AskForRow, and TakeRow stores the answer, creates a missing row and
 * asks again, or falls back to new-account values. The row that brings rowsAwaited_ to zero runs
 * FinishLoad, while a failure ends the whole load in FailLoad. ForThisLoad ties each answer to the
 * load that asked for it, so late ones are dropped. The user info and the login time are requested
 * alongside, but the load does not wait for them.
 */
#include "engine/core/log.h"
#include "foundation/data/content.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"

namespace gridhold {

using namespace PlayerTable;

namespace {

// Has to equal the number of rows LoadTotalData asks for: with a higher number FinishLoad would
// never run, with a lower one it would run before the last row was in.
constexpr int kRowsToLoad = 3;
static_assert(std::string_view(DataManager::kDailyReceipt).starts_with(kReceiptPrefix), "read with the row");

}  // namespace

// What the load of one of the three rows works on.
template <class Record>
struct DataManager::RowLoad {
    const char* table;
    const char* missingLine;
    Record* record;
    // Changes memory only, whereas insert also writes the new values to the backend.
    void (DataManager::*reset)();
    void (DataManager::*insert)();
    // Travels with the copy used for the second read, so a row still missing after its insert
    // fails the load instead of looping.
    bool inserted = false;
};

void DataManager::InsertTotalData() {
    GameUserDataInsert();
    UserBlockDataInsert();
    UserMonsterDataInsert();
}

void DataManager::GameUserDataInsert() {
    ResetUserData();
    InsertRow(kPlay, ColumnsOf(myPlayData));
}

void DataManager::UserBlockDataInsert() {
    ResetUserBlockData();
    InsertRow(kBlocks, ColumnsOf(myBlockData));
}

void DataManager::UserMonsterDataInsert() {
    ResetUserMonsterData();
    InsertRow(kMonsters, ColumnsOf(myMonsterData));
}

// A failure is only logged here. During a load, the read that follows finds the row still missing
// and fails the load.
void DataManager::InsertRow(const char* table, BackendColumns columns) {
    const BackendResult result = backend.Insert(table, std::move(columns));
    if (!result.IsSuccess())
        return Log::Warning("게임정보 데이터 삽입에 실패했습니다. : {} {}", table, result.ToString());
    gameDataRowInDate = result.Text("inDate");
    Log::Debug("Inserted into {}.", table);
}

void DataManager::LoadTotalData() {
    // Comes before the first request, so that answers to an earlier load can no longer change the
    // count or the records.
    load_.Renew();
    loadState_ = LoadState::Loading;
    rowsAwaited_ = kRowsToLoad;
    fallenBack_.clear();
    // The merge in TakeRow keeps entries that already exist, so receipts left from another account
    // would stay.
    receipts.clear();
    LoadUserBlockData();
    LoadUserMonsterData();
    LoadUserPlayData();
    GetLoginUserData();
    GetAppData();
}

Backend::Callback DataManager::ForThisLoad(Backend::Callback handler) {
    // The token is issued when the request is made, not when the answer arrives; that is how an
    // answer to an older load is recognised.
    return [load = load_.Issue(), handler = std::move(handler)](const BackendResult& answer) {
        if (load.Valid()) handler(answer);
    };
}

void DataManager::LoadUserBlockData() {
    AskForRow<UserBlockData>({kBlocks, "블록 데이터가 존재하지 않습니다.", &myBlockData,
                              &DataManager::ResetUserBlockData, &DataManager::UserBlockDataInsert});
}

void DataManager::LoadUserMonsterData() {
    AskForRow<UserMonsterData>({kMonsters, "몬스터 데이터가 존재하지 않습니다.", &myMonsterData,
                                &DataManager::ResetUserMonsterData, &DataManager::UserMonsterDataInsert});
}

void DataManager::LoadUserPlayData() {
    AskForRow<UserPlayData>({kPlay, "데이터가 존재하지 않습니다.", &myPlayData, &DataManager::ResetUserData,
                             &DataManager::GameUserDataInsert});
}

template <class Record>
void DataManager::AskForRow(RowLoad<Record> load) {
    backend.Read(load.table, ForThisLoad([this, load](const BackendResult& answer) { TakeRow(load, answer); }));
}

// A failed request ends the load, a missing row is created once, and an unusable row is replaced
// in memory. Only a row that ends up with a usable record lowers the count.
template <class Record>
void DataManager::TakeRow(RowLoad<Record> load, const BackendResult& answer) {
    if (!answer.IsSuccess()) return FailLoad(load.table, answer.ToString());
    RowReading<Record> row = ReadRow<Record>(answer.body, Content());
    // Even before the row is known to be usable: its receipts are on disk, and the mark may not be.
    MarkDevice(row.receipts);
    // Merging moves new entries out of row.receipts, so MarkDevice has to see them first.
    receipts.merge(row.receipts);

    if (!row.found) {
        if (std::exchange(load.inserted, true)) return FailLoad(load.table, "its row cannot be made");
        Log::Warning("{}", load.missingLine);
        (this->*load.insert)();
        return AskForRow(load);
    }

    if (row.fault.empty()) {
        gameDataRowInDate = row.inDate;
        *load.record = std::move(row.record);
        // The stored row lacks these columns, so they are added with the values the record now
        // holds.
        if (!row.lacking.empty()) backend.Insert(load.table, ColumnsOf(*load.record, row.lacking));
    } else {
        // The copy has to succeed before the record is reset, since a later save overwrites the
        // stored row.
        const BackendResult kept = backend.SetAside(load.table, row.fault);
        if (!kept.IsSuccess()) return FailLoad(load.table, kept.ToString());
        Log::Error("The row of {} cannot be used ({}). It was copied aside; new-account values take its place.",
                   load.table, row.fault);
        (this->*load.reset)();
        fallenBack_.insert(load.table);
    }
    if (--rowsAwaited_ == 0) FinishLoad();
}

void DataManager::FinishLoad() {
    // Set before the repairs, because nothing is saved until the load has ended.
    loadState_ = LoadState::Loaded;
    myPlayData.SetListFromRewardBoxState();
    // A row that fell back is left as it is until the player changes something in it.
    if (RepairSerials(myPlayData, myBlockData, myMonsterData) && !fallenBack_.contains(kPlay)) {
        SaveUserBlockIndex();
        SaveUserMonsterIndex();
    }
    // The repair stands first in the condition, so the decks in memory are put right even when the
    // save is skipped.
    if (RepairBlockDecks(myBlockData, myPlayData.blockDeckGroupCount) && !fallenBack_.contains(kBlocks))
        SaveBlockDeck();
    if (RepairMonsterDecks(myMonsterData, myPlayData.monsterDeckGroupCount) && !fallenBack_.contains(kMonsters)) {
        SaveMonsterDeck();
    }
    // Comes last, so that listeners find all three records already repaired.
    loaded.Emit();
}

void DataManager::FailLoad(const char* table, const std::string& cause) {
    Log::Warning("Cannot read {}: {}", table, cause);
    // Drops the answers still on their way, so the other rows can neither finish this load nor
    // raise a second notice.
    load_.Renew();
    loadState_ = LoadState::Failed;
    PopupManager::Instance()->Show1ButtonNotice("", LanguageManager::GetString("network_error"), GameManager::Quit);
}

void DataManager::GetLoginUserData() {
    // Cleared at once, so the previous account's id and login type do not linger until the answer
    // arrives. Both can still be empty when loaded is emitted.
    userID.clear();
    loginType.clear();
    backend.GetUserInfo(ForThisLoad([this](const BackendResult& answer) {
        userID = answer.Text("row/gamerId");
        loginType = answer.Text("row/subscriptionType");
    }));
}

void DataManager::GetAppData() {
    // Has to come before startDelayTime is renewed: without a server answer, the time is worked
    // out from the old base and the old start.
    lastLoginTime = GetCurrentServerTime();
    startDelayTime = static_cast<float>(Time::Real());
    const BackendColumns columns{TextColumn("lastLoginTime", lastLoginTime)};
    // The update is tried first, and the row is inserted only if that fails. The callback keeps
    // its own copy of the columns, since it runs after this method's locals may be gone.
    backend.Update(kApp, columns, ForThisLoad([this, columns](const BackendResult& answer) {
                       if (answer.IsSuccess()) return;
                       Log::Debug("AppDataCallback {}", answer.ToString());
                       backend.Insert(kApp, columns);
                   }));
}

}  // namespace gridhold
