// The SQLite file behind the local back end: accounts, their rows cell by cell, and rows set aside. Secrets reach it
// only as hashes and every value is a bound parameter. Any thread may call it. Nothing is thrown: a failure is a
// message that names the file.
#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace SQLite {
class Database;
}

namespace gridhold {

struct Account {
    std::string id;
    std::string guestHash{};  // empty once the account is linked
    std::string profile{};    // empty for a guest
};

using StoredRow = std::map<std::string, std::string>;  // column -> JSON
using StoredRows = std::map<std::string, StoredRow>;   // table -> row

// What one transaction stores. A later value of a cell replaces the earlier, so a batch never outgrows the save.
struct SaveBatch {
    struct Aside {
        std::string account;
        std::string table;
        std::string row;
        std::string reason;
        std::string time;
    };

    std::map<std::string, StoredRows> cells;  // by account
    std::vector<Aside> asides;

    bool IsEmpty() const { return cells.empty() && asides.empty(); }
    void Append(SaveBatch later);
};

class SaveDatabase {
public:
    enum class Key { GuestHash, Profile, SessionHash };

    // Makes the file when there is none. One that is damaged, foreign, newer or in use is refused and left untouched.
    static Result<std::unique_ptr<SaveDatabase>> Open(const std::filesystem::path& file);
    ~SaveDatabase();

    Result<std::optional<Account>> FindAccount(Key key, const std::string& value);
    Status AddAccount(const Account& account, const std::string& note);
    // An empty hash ends the session.
    Status SetSession(const std::string& account, const std::string& sessionHash);
    Status Link(const std::string& account, const std::string& profile);
    Status DeleteAccount(const std::string& account);

    Result<StoredRows> ReadRows(const std::string& account);
    // All of it durably, or none. What belongs to a deleted account is dropped.
    Status Commit(const SaveBatch& batch);

private:
    explicit SaveDatabase(std::filesystem::path file);

    Status Lock();
    Status Inspect();
    Status Connect();
    template <class Work>
    Status Run(Work work);
    Failure Fault(const std::string& cause) const;

    std::filesystem::path file_;
    int lock_ = -1;
    std::mutex mutex_;
    std::unique_ptr<SQLite::Database> db_;
};

}  // namespace gridhold
