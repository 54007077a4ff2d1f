/*
 * Keeps accounts, their cells and rows set aside in one SQLite file. Open runs three steps in
 * order: take the lock, look over an existing file without writing to it, then connect and make
 * the tables if they are missing. The inspection and all later work on the database go through
 * Run, which holds the mutex and turns an exception into a Failure. Commit stores a batch in a
 * single transaction.
 */
#include "platform/backend/save_database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace gridhold {
namespace {

// Kept in the file's user_version. Objection turns away a higher number, and a lower one too
// unless the file is blank, so raising this also means teaching Objection and Connect to take
// older saves.
constexpr int kSchemaVersion = 1;
// UNIQUE lets many rows hold NULL, so any number of accounts can lack a profile or a session, but
// two can't share one. Deleting an account takes its cells and its rows set aside with it.
constexpr const char* kSchema = R"(
    CREATE TABLE accounts (
        id           TEXT PRIMARY KEY,
        guest_hash   TEXT UNIQUE,
        profile      TEXT UNIQUE,
        session_hash TEXT UNIQUE,
        note         TEXT NOT NULL);
    CREATE TABLE cells (
        account     TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        table_name  TEXT NOT NULL,
        column_name TEXT NOT NULL,
        json        TEXT NOT NULL,
        PRIMARY KEY (account, table_name, column_name));
    CREATE TABLE set_aside (
        account    TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        table_name TEXT NOT NULL,
        row_text   TEXT NOT NULL,
        reason     TEXT NOT NULL,
        time       TEXT NOT NULL,
        UNIQUE (account, table_name, row_text));
)";

// Binds the values to the question marks from left to right, so their order must follow the SQL
// text. For statements that return no rows.
template <class... Values>
void Execute(SQLite::Database& db, const char* sql, const Values&... values) {
    SQLite::Statement statement(db, sql);
    SQLite::bind(statement, values...);
    statement.exec();
}

const char* AccountQuery(SaveDatabase::Key key) {
    switch (key) {
        case SaveDatabase::Key::GuestHash: return "SELECT id, guest_hash, profile FROM accounts WHERE guest_hash = ?";
        case SaveDatabase::Key::Profile: return "SELECT id, guest_hash, profile FROM accounts WHERE profile = ?";
        case SaveDatabase::Key::SessionHash: break;
    }
    // SessionHash breaks out to here, which gives the function a return on every path. A new key
    // without a case of its own would be looked up as a session hash.
    return "SELECT id, guest_hash, profile FROM accounts WHERE session_hash = ?";
}

bool IsDiskFull(const std::filesystem::path& folder) {
    constexpr std::uintmax_t kLeastRoom = 32 * 1024;  // SQLite's shared-memory file
    std::error_code error;
    // The left side runs first and sets the error. If the room cannot be read, the disk does not
    // count as full, and the caller reports the original failure.
    return std::filesystem::space(folder, error).available < kLeastRoom && !error;
}

// Gives one sorted list such as "accounts.guest_hash,accounts.id,...", so the order of creation
// does not matter. Types and constraints are not part of it, and a file with none of these tables
// gives an empty string.
std::string ColumnNames(SQLite::Database& db) {
    constexpr const char* kQuery =
        "SELECT group_concat(name) FROM (SELECT t.name || '.' || c.name AS name FROM sqlite_master t, "
        "pragma_table_info(t.name) c WHERE t.name IN ('accounts', 'cells', 'set_aside') ORDER BY 1)";
    return db.execAndGet(kQuery).getString();
}

// The expected names come from running kSchema in memory, so there is no second list to keep in
// step with it.
bool HasOurColumns(SQLite::Database& db) {
    SQLite::Database fresh(":memory:", SQLite::OPEN_READWRITE);
    fresh.exec(kSchema);
    return ColumnNames(db) == ColumnNames(fresh);
}

// Why the file cannot be used, or nothing.
std::string Objection(SQLite::Database& db) {
    const std::string check = db.execAndGet("PRAGMA integrity_check(1)").getString();
    // The message may have several lines, and the last is shown. Without a line break rfind gives
    // npos, and npos + 1 wraps round to 0, which keeps the whole text.
    if (check != "ok") return "it is damaged (" + check.substr(check.rfind('\n') + 1) + ")";
    const int version = db.execAndGet("PRAGMA user_version").getInt();
    if (version > kSchemaVersion) return "it was written by a newer version of the game";
    const bool blank = db.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0;
    // At version 1 the columns must match. Below that the file must be blank: version 0 with no
    // tables is a new file, while version 0 with tables belongs to some other program.
    if (version == kSchemaVersion ? !HasOurColumns(db) : !blank) return "it is not a save of this game";
    return {};
}

}  // namespace

// Merges cell by cell: {a: 1, b: 2} followed by {a: 3} gives {a: 3, b: 2}. The order of the calls
// therefore decides which value wins.
void SaveBatch::Append(SaveBatch later) {
    for (auto& [account, rows] : later.cells) {
        for (auto& [table, row] : rows) {
            for (auto& [column, json] : row) cells[account][table][column] = std::move(json);
        }
    }
    for (Aside& aside : later.asides) asides.push_back(std::move(aside));
}

SaveDatabase::SaveDatabase(std::filesystem::path file) : file_(std::move(file)) {}

SaveDatabase::~SaveDatabase() {
    // The connection closes before the lock goes, because closing may still write to the file and
    // no other copy may open it until then.
    db_.reset();
    if (lock_ >= 0) close(lock_);
}

Result<std::unique_ptr<SaveDatabase>> SaveDatabase::Open(const std::filesystem::path& file) {
    std::unique_ptr<SaveDatabase> database(new SaveDatabase(file));
    // The order matters: nothing is read before the lock is held, and nothing is written to an
    // existing file before it has been inspected. The first failure ends the loop, and destroying
    // the database releases the lock.
    for (const auto step : {&SaveDatabase::Lock, &SaveDatabase::Inspect, &SaveDatabase::Connect}) {
        const Status done = (*database.*step)();
        if (done) continue;
        // SQLite and the lock need files of their own beside the save, so a folder that refuses them is the cause.
        const std::filesystem::path folder = file.parent_path();
        if (access(folder.c_str(), W_OK) != 0) {
            return database->Fault(fmt::format("its folder {} cannot be written ({})", folder.string(),
                                               std::generic_category().message(errno)));
        }
        return done.Error();
    }
    return database;
}

Failure SaveDatabase::Fault(const std::string& cause) const {
    std::error_code ignored;
    const char* const what = std::filesystem::exists(file_, ignored) ? "Cannot use" : "Cannot make";
    return Failure{fmt::format("{} the save file {}: {}", what, file_.string(), cause)};
}

// The mutex is not recursive, so the work must not call another method that uses Run. A return
// inside the work ends only the work, and Run then reports success.
template <class Work>
Status SaveDatabase::Run(Work work) {
    const std::scoped_lock lock(mutex_);
    try {
        work();
    } catch (const std::exception& failure) {
        // SQLite often knows a full disk only as an "I/O error".
        return Fault(IsDiskFull(file_.parent_path()) ? "the disk is full" : failure.what());
    }
    return {};
}

// The lock is on a file of its own: the system lets it go however the game ends, and SQLite's locks stay SQLite's.
Status SaveDatabase::Lock() {
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error) return Fault(error.message());
    // O_CLOEXEC keeps the descriptor from programs that the game starts, which would otherwise
    // hold the lock after the game has ended.
    lock_ = open((file_.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting. If open fails,
    // flock is not called and errno still tells why open failed.
    if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) == 0) return {};
    return Fault(errno == EWOULDBLOCK ? "another copy of the game has it open"
                                      : std::generic_category().message(errno));
}

// Read-only, since merely closing a writable connection may rewrite the file.
Status SaveDatabase::Inspect() {
    std::error_code error;
    // With no file there is nothing to object to, and Connect will make one.
    if (!std::filesystem::exists(file_, error)) return {};
    // SQLite would give its side files the same rights, and they would stay read-only after the save was mended.
    if (access(file_.c_str(), W_OK) != 0) return Fault(std::generic_category().message(errno));
    std::string objection;
    const Status read = Run([&] {
        SQLite::Database db(file_.string(), SQLite::OPEN_READONLY);
        objection = Objection(db);
    });
    // If the inspection threw, the objection is still empty and the result of Run carries the
    // cause.
    return objection.empty() ? read : Fault(objection);
}

Status SaveDatabase::Connect() {
    return Run([&] {
        db_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // With no journal for the switch itself, a kill in the middle of it leaves nothing that a reader must undo.
        if (db_->execAndGet("PRAGMA page_count").getInt() == 0) db_->exec("PRAGMA journal_mode = MEMORY");
        // SQLite applies foreign_keys per connection and ignores a change inside a transaction, so
        // it is set here, before one begins; the cascades depend on it. FULL syncs the log at each
        // commit, so that a finished commit survives a power cut.
        db_->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
        // Written at every start, so that a file which cannot be written is found now and not at the first save.
        SQLite::Transaction transaction(*db_);
        // The tables and the version number are committed together, so a kill in between cannot
        // leave tables with version 0, which Objection would refuse.
        if (!db_->tableExists("accounts")) db_->exec(kSchema);
        db_->exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
        transaction.commit();
    });
}

// Finding no account is a success with an empty optional; a Failure means that the lookup itself
// went wrong.
Result<std::optional<Account>> SaveDatabase::FindAccount(Key key, const std::string& value) {
    std::optional<Account> account;
    const Status read = Run([&] {
        SQLite::Statement query(*db_, AccountQuery(key));
        query.bind(1, value);
        if (!query.executeStep()) return;
        account = {query.getColumn(0).getString(), query.getColumn(1).getString(), query.getColumn(2).getString()};
    });
    if (!read) return read.Error();
    return account;
}

Status SaveDatabase::AddAccount(const Account& account, const std::string& note) {
    return Run([&] {
        // Empty strings are stored as NULL, since two guests with '' as their profile would break
        // UNIQUE. The session starts as NULL until SetSession.
        Execute(*db_, "INSERT INTO accounts VALUES (?, nullif(?, ''), nullif(?, ''), NULL, ?)", account.id,
                account.guestHash, account.profile, note);
    });
}

Status SaveDatabase::SetSession(const std::string& account, const std::string& sessionHash) {
    // An id that matches no account changes nothing and still counts as success.
    return Run(
        [&] { Execute(*db_, "UPDATE accounts SET session_hash = nullif(?, '') WHERE id = ?", sessionHash, account); });
}

Status SaveDatabase::Link(const std::string& account, const std::string& profile) {
    // Clearing the guest hash means that it no longer finds this account. A profile that another
    // account holds breaks UNIQUE and comes back as a Failure.
    return Run(
        [&] { Execute(*db_, "UPDATE accounts SET profile = ?, guest_hash = NULL WHERE id = ?", profile, account); });
}

Status SaveDatabase::DeleteAccount(const std::string& account) {
    return Run([&] { Execute(*db_, "DELETE FROM accounts WHERE id = ?", account); });
}

Result<StoredRows> SaveDatabase::ReadRows(const std::string& account) {
    StoredRows rows;
    const Status read = Run([&] {
        SQLite::Statement query(*db_, "SELECT table_name, column_name, json FROM cells WHERE account = ?");
        query.bind(1, account);
        while (query.executeStep()) {
            rows[query.getColumn(0).getString()][query.getColumn(1).getString()] = query.getColumn(2).getString();
        }
    });
    if (!read) return read.Error();
    return rows;
}

Status SaveDatabase::Commit(const SaveBatch& batch) {
    return Run([&] {
        // Rolls back on destruction if a statement throws before commit().
        SQLite::Transaction transaction(*db_);
        for (const SaveBatch::Aside& aside : batch.asides) {
            // Selecting from accounts yields no row once the account is deleted, so the insert
            // does nothing; plain VALUES would break the foreign key and fail the whole batch. OR
            // IGNORE keeps the first copy of a row already set aside, with its reason and time.
            Execute(*db_, "INSERT OR IGNORE INTO set_aside SELECT id, ?, ?, ?, ? FROM accounts WHERE id = ?",
                    aside.table, aside.row, aside.reason, aside.time, aside.account);
        }
        for (const auto& [account, rows] : batch.cells) {
            for (const auto& [table, row] : rows) {
                for (const auto& [column, json] : row) {
                    Execute(*db_, "INSERT OR REPLACE INTO cells SELECT id, ?, ?, ? FROM accounts WHERE id = ?", table,
                            column, json, account);
                }
            }
        }
        transaction.commit();
    });
}

}  // namespace gridhold
