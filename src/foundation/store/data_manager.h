// The player's data for the whole run. Whoever changes a record in memory then calls the save of that column; a save
// never waits, and all the saves of one frame are stored together or not at all.
//
// The body is in three files: data_manager.cpp (items, ids, experience, the clock), data_manager_saves.cpp and
// data_manager_load.cpp.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "foundation/data/data_table.h"
#include "foundation/data/records.h"
#include "foundation/store/player_rows.h"
#include "platform/backend/backend.h"

namespace gridhold {

class GoogleLogin;

class DataManager : public Single<DataManager> {
public:
    static constexpr int baseExp = 100;

    // `service` outlives the store. The store ends its frames; polling it is BackendManager's work.
    explicit DataManager(Backend& service);

    Backend& backend;
    DataTable dataTable;
    UserPlayData myPlayData;
    UserBlockData myBlockData;
    UserMonsterData myMonsterData;
    Action SuccessCallback;
    Signal<bool> LoginResultCallback;
    std::string userID;
    std::string loginType;  // "customSignUp" for a guest, "google" for a linked account
    // The base of the game clock: the server's time at the load, and the real-time counter at that moment.
    std::string lastLoginTime;
    float startDelayTime = 0;
    GoogleLogin* googleLogin = nullptr;
    std::string gameDataRowInDate;
    // The payments made once: purchases' transaction ids and gifts' times, by column, as loaded and granted since. The
    // gems are never saved without them.
    std::map<std::string, std::string> receipts;
    // The daily gift is paid once per device, with this receipt, and then this preference marks the device. It is set
    // wherever the store learns that the receipt is on disk: when a save of it is heard stored, and when a load finds
    // it in the row, which is where a game cut off before the preferences were written sets it again.
    static constexpr const char* kDailyKey = "Daily";
    static constexpr const char* kDailyReceipt = "receipt_daily";

    // ---- Sign-in (flow/sign_in.cpp). The first four end in LoginResultCallback.

    void LoginWithBackendToken();
    void GuestLogin();
    // Takes the answer to any kind of sign-in.
    void EndLogin(const BackendResult& answer);
    // Gives an account that was just made its rows.
    void SuccessFirstLogin();
    // Returns to the title. Answers that the load of the account still awaits are dropped, and nothing is saved
    // until the next load.
    void LogOut();
    // Ends in a notice: that the account is gone, after which the app quits, or that it could not be deleted.
    void DeleteAccount();

    // ---- New accounts and the load

    void InsertTotalData();
    // Ends in `loaded`, or in the "network_error" notice. Until then nothing is saved.
    void LoadTotalData();
    // All three rows have been read and repaired: the game may start.
    Signal<> loaded;
    bool IsLoaded() const { return loadState_ == LoadState::Loaded; }

    // The new-account values, in memory only.
    void ResetUserData();
    void ResetUserBlockData() { myBlockData = StarterBlocks(); }
    void ResetUserMonsterData() { myMonsterData = StarterMonsters(); }

    // ---- Saves. Those with an argument first store it in the record.

    // The currencies go with every receipt, for a gift's gold or a pack's gems may be stored by the next save of them
    // where the paying one was refused. `done` hears when this frame's saves are on disk, or that they failed.
    void SaveCoin();
    void SaveGem(Backend::Callback done = {});
    // The receipts, with the same promise. Saved in the frame that pays, both are stored or neither is.
    void SaveReceipts(Backend::Callback done = {});
    void SaveEnergy();
    void SaveMaxEnergy(int earnEnergy);  // adds
    void SaveStageClear(int maxStage);
    void SaveUserLevel(int userLevel);
    void SaveUserExp(int exp);
    void SaveUserBlockIndex();
    void SaveUserMonsterIndex();
    void SaveUserBlockInventory();
    void SaveUserMonsterInventory();
    void SaveUserBlockDeckCount();
    void SaveUserMonsterDeckCount();
    void SaveUserItemList();
    void SaveUserBlockData();
    void SaveBlockDeck();
    void SaveUserMonsterData();
    void SaveMonsterDeck();
    void SaveMonsterHatchData();
    // The serial, the monsters and, for a kind not owned before, the book.
    void SaveEarnMonsterData(int monIndex);
    // These store the game clock at once, so that a timer is saved with what it has just granted, and then the server's
    // time when that arrives. A callback runs then, and is kept until another replaces it.
    void SaveUserEnergyChargeTime();
    void SaveUserFreeNormalSummonTime(Action callback = {});
    void SaveUserFreeHighSummonTime(Action callback = {});

    // ---- Items. A currency saves itself; the bag is saved only where said.

    void EarnItem(const std::vector<ItemData>& earnItemList);
    void ConsumeItem(int itemID, int value);
    // These two save the bag.
    void ConsumeOneItem(int itemID, int value);
    void ConsumeItemList(const std::vector<ItemData>& consumeItemList);

    // Whether this many more can be made without passing the last serial. When not, the shared popup says so; ask
    // before anything is spent.
    bool CanMakeBlocks(int count) const;
    bool CanMakeMonsters(int count) const;
    // Each appends a newly owned one with the next serial and gives a copy of it. Not saved.
    BlockData GetBlockData(int gradeNum, int level, const BlockStatusData& blockStatusData);
    MonsterData GetMonsterData(int gradeNum, int level, const MonsterStatusData& monsterStatusData);

    // ---- Experience

    // What a block or a monster of this level needs to reach the next.
    static int GetLevelMaxExp(int level);
    static int GetUserLevelMaxExp(int level);
    static std::vector<ItemData> GetUserLevelUpReward(int userLevel);

    // ---- The game clock: the server's time at the load plus the real time since. ParseUtc reads a stored time.

    // The game clock's text when the server does not answer.
    std::string GetCurrentServerTime();
    UtcTime GetCurrentTime() const;
    // Whole seconds, toward zero.
    static int GetTimeSpan(UtcTime curTime, UtcTime preTime);

    // ---- Append a view of everything owned to the game state's lists.

    void SetUserBlockInventoryData();
    void SetUserMonsterInventoryData();

private:
    enum class LoadState { NotLoaded, Loading, Failed, Loaded, SignedOut };

    void OnCreate() override;

    void GameUserDataInsert();
    void UserBlockDataInsert();
    void UserMonsterDataInsert();
    void InsertRow(const char* table, BackendColumns columns);

    void LoadUserBlockData();
    void LoadUserMonsterData();
    void LoadUserPlayData();
    void GetLoginUserData();
    void GetAppData();
    template <class Record>
    struct RowLoad;
    template <class Record>
    void AskForRow(RowLoad<Record> load);
    template <class Record>
    void TakeRow(RowLoad<Record> load, const BackendResult& answer);
    void FinishLoad();
    void FailLoad(const char* table, const std::string& cause);
    // Drops an answer that arrives after the store has gone, the player has signed out or another load has begun.
    Backend::Callback ForThisLoad(Backend::Callback handler);

    template <class Record>
    BackendWrite Change(const char* table, const Record& record, const ColumnNames& columns) const;
    void Save(std::vector<BackendWrite> writes, Backend::Callback done = {});
    void SavePlay(std::string_view column);
    // The named columns of the play row and every receipt; only the receipts when none is named.
    void SaveWithReceipts(const ColumnNames& columns, Backend::Callback done);
    // These receipts are on disk: the daily gift's marks the device.
    static void MarkDevice(const std::map<std::string, std::string>& stored);
    void SaveTime(std::string UserPlayData::*field, const char* column, Action answered = {});
    void SaveFreeSummonTime(std::string UserPlayData::*field, const char* column, Action callback);

    LoadState loadState_ = LoadState::NotLoaded;
    int rowsAwaited_ = 0;
    Lifetime load_;
    // Tables whose stored row could not be used. The first save to one writes the whole record; otherwise the bad
    // column would stay, and undo the player's progress at every start.
    std::set<std::string> fallenBack_;
};

// For amounts: stops at the limits of int.
int SaturatingAdd(int amount, int change);

}  // namespace gridhold
