/*
 * Runs the sign-in and save service on the device itself. Call() carries a request out at once;
 * Send() does the same but queues the answer for Poll(). Writes change the rows in memory
 * immediately and gather in frame_, which CommitFrame() hands to the SaveWriter as one batch; the
 * answer to a sent write waits until that batch is committed. Account changes go directly to the
 * database instead. Initialize has to succeed first, and row operations also need a signed-in
 * account.
 */
#include "platform/backend/local_backend.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "platform/backend/save_writer.h"

namespace gridhold {
namespace {

using nlohmann::json;
using namespace BackendStatus;

constexpr const char* kRowId = "inDate";
// Half of a token's 64 hexadecimal digits, which leaves 128 random bits.
constexpr size_t kAccountIdLength = 32;

// Invalid UTF-8 is replaced, where the default of dump() would throw.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }
BackendResult Success(const json& body) { return {.body = Dump(body)}; }
BackendResult StorageFault(const Failure& cause) { return BackendResult::Failure(kStorageFault, cause.message); }
BackendResult UnknownIdToken() { return BackendResult::Failure(kUnauthorized, "the ID token was not issued here"); }
BackendResult NoRow(const std::string& table) { return BackendResult::Failure(kNotFound, "no row in " + table); }

// The host's clock, so that skipping hours moves the server too. A tool that runs no engine gets the system's.
std::string ServerTime() {
    using namespace std::chrono;
    return UtcText(Time::Exists() ? Time::Utc() : floor<milliseconds>(system_clock::now()));
}

// The operations that go through frame_, whose answers therefore have to wait for a batch.
bool IsWrite(BackendOp op) { return op == BackendOp::Insert || op == BackendOp::Update || op == BackendOp::SetAside; }

// The cells go in as they are stored, so that the text keeps whatever is wrong with them.
std::string RowText(const StoredRow& row) {
    std::string text;
    // The value is already JSON text and goes in unquoted: column gold with the value 5 gives
    // {"gold":5}.
    for (const auto& [column, value] : row) text += (text.empty() ? "" : ",") + Dump(column) + ":" + value;
    return "{" + text + "}";
}

}  // namespace

LocalBackend::LocalBackend(LocalBackendSettings settings) : settings_(std::move(settings)) {}

LocalBackend::~LocalBackend() {
    // Stores what the last frame left behind. Flush() also refreshes reportedFault_, so the
    // message holds the latest cause.
    if (!Flush()) Log::Error("The latest progress could not be saved. {}", reportedFault_);
}

BackendResult LocalBackend::Call(const BackendRequest& request) {
    if (request.op == BackendOp::Initialize) return Open();
    if (!IsInitialized()) return BackendResult::Failure(kUnavailable, "the back end is not initialised");
    switch (request.op) {
        case BackendOp::LatestVersion:
            return Success({{"version", settings_.latestVersion}, {"type", settings_.updateType}});
        case BackendOp::ServerTime: return Success({{"utcTime", ServerTime()}});
        case BackendOp::GuestLogin: return SignInGuest(request.note);
        case BackendOp::TokenLogin: return SignInWithToken();
        case BackendOp::IssueIdToken: return Issue(request.subject);
        case BackendOp::FederatedLogin: return SignInProfile(request.subject, request.note);
        // All remaining operations need an account, so CallSignedIn() and what it calls may use
        // account_ without a test.
        default: return account_ ? CallSignedIn(request) : BackendResult::Failure(kUnauthorized, "nobody is signed in");
    }
}

BackendResult LocalBackend::CallSignedIn(const BackendRequest& request) {
    switch (request.op) {
        case BackendOp::ConvertToFederation: return Link(request.subject);
        case BackendOp::UserInfo: {
            const char* kind = account_->profile.empty() ? "customSignUp" : "google";
            return Success({{"row", {{"gamerId", account_->id}, {"subscriptionType", kind}}}});
        }
        case BackendOp::Logout:
        case BackendOp::Withdraw: return Leave(request.op == BackendOp::Withdraw);
        case BackendOp::Read: return ReadRow(request.subject);
        case BackendOp::Insert:
        case BackendOp::Update: return WriteRows(request.writes, request.op == BackendOp::Insert);
        case BackendOp::SetAside: return CopyAside(request.subject, request.note);
        default: return BackendResult::Failure(kBadRequest, "unknown operation");
    }
}

void LocalBackend::Send(const BackendRequest& request, Callback done) {
    BackendResult result = Call(request);
    if (!done) return;
    // The write is still in frame_, which becomes the next batch: with 4 submitted, its answer
    // waits for 5. Reads and failures get 0 and are ready at the next poll. The order of the tests
    // matters too, as writer_ is null before Open().
    const std::uint64_t batch = IsWrite(request.op) && result.IsSuccess() ? writer_->Submitted() + 1 : 0;
    answers_.push_back({std::move(done), std::move(result), batch});
}

void LocalBackend::Poll() {
    ReportWriter();
    const std::uint64_t committed = writer_ ? writer_->Committed() : 0;
    // Taken out first: what a callback sends is answered in a later poll.
    std::vector<Answer> ready;
    // With 4 committed, answers for batches 0 to 4 are delivered and one for 5 goes back into the
    // queue. A read's answer can thus overtake that of an earlier write.
    for (Answer& answer : std::exchange(answers_, {})) {
        (answer.batch <= committed ? ready : answers_).push_back(std::move(answer));
    }
    for (const Answer& answer : ready) answer.done(answer.result);
}

void LocalBackend::CommitFrame() {
    // An empty frame submits nothing. A frame with content implies a writer, since writes are
    // refused before Open().
    if (!frame_.IsEmpty()) writer_->Submit(std::exchange(frame_, {}));
}

bool LocalBackend::Flush() {
    if (!writer_) return true;
    CommitFrame();
    const bool stored = writer_->Flush();
    ReportWriter();
    return stored;
}

void LocalBackend::ReportWriter() {
    std::string fault = writer_ ? writer_->Fault() : "";
    // Logs only when the fault changes, so repeated attempts that fail in the same way do not fill
    // the log.
    if (fault == reportedFault_) return;
    if (fault.empty()) {
        Log::Info("Saving works again: what was kept in memory is on disk.");
    } else {
        Log::Error("{}. Progress is kept in memory and saving will be tried again.", fault);
    }
    reportedFault_ = std::move(fault);
}

BackendResult LocalBackend::Open() {
    if (IsInitialized()) return {};
    const std::filesystem::path file = settings_.dataFolder / kSaveFile;
    std::error_code ignored;
    // Noted before the database is opened, because the choice between kStorageFault and kNoStorage
    // depends on whether there was a save beforehand.
    const bool saved = std::filesystem::exists(file, ignored);
    auto database = SaveDatabase::Open(file);
    if (!database) return BackendResult::Failure(saved ? kStorageFault : kNoStorage, database.Error().message);
    auto tokens = DeviceTokens::Read(settings_.dataFolder / kTokenFile);
    if (!tokens) return StorageFault(tokens.Error());

    // The members are set only when both files could be read, so after a failure Initialize can be
    // tried again. The writer refers to the database and has to be made after it.
    database_ = std::move(*database);
    tokens_ = std::move(*tokens);
    writer_ = std::make_unique<SaveWriter>(*database_);
    return {};
}

BackendResult LocalBackend::SignInGuest(const std::string& note) {
    // The secret is stored before its account is made, so that dying in between orphans nothing.
    if (tokens_.guest.empty()) {
        if (const Status stored = StoreTokens({NewToken(), tokens_.session}); !stored) {
            return StorageFault(stored.Error());
        }
    }
    return SignInOrRegister(SaveDatabase::Key::GuestHash, HashToken(tokens_.guest), note);
}

// Keeps the session token as it is, whereas SignInOrRegister() issues a new one at each sign-in.
BackendResult LocalBackend::SignInWithToken() {
    if (tokens_.session.empty()) return BackendResult::Failure(kUnauthorized, "this device holds no sign-in");
    const auto found = database_->FindAccount(SaveDatabase::Key::SessionHash, HashToken(tokens_.session));
    if (!found) return StorageFault(found.Error());
    if (!found->has_value()) return BackendResult::Failure(kUnauthorized, "the stored sign-in has ended");
    return Enter(**found, kOk);
}

BackendResult LocalBackend::SignInProfile(const std::string& idToken, const std::string& channel) {
    // ID tokens are known only to this map in memory, so one from an earlier run is refused.
    const auto profile = profilesByIdTokenHash_.find(HashToken(idToken));
    if (profile == profilesByIdTokenHash_.end()) return UnknownIdToken();
    return SignInOrRegister(SaveDatabase::Key::Profile, profile->second, channel);
}

// Finds the account by the key or makes it, then stores the new session's hash in the database and
// the token itself on the device. The first step that fails skips the rest, and whoever was signed
// in before stays so. An account made just before such a failure is found by the same key next
// time.
BackendResult LocalBackend::SignInOrRegister(SaveDatabase::Key key, const std::string& value, const std::string& note) {
    const auto found = database_->FindAccount(key, value);
    if (!found) return StorageFault(found.Error());

    const bool isNew = !found->has_value();
    Account account = found->value_or(Account{NewToken().substr(0, kAccountIdLength)});
    (key == SaveDatabase::Key::Profile ? account.profile : account.guestHash) = value;
    const std::string session = NewToken();

    Status stored = isNew ? database_->AddAccount(account, note) : Status{};
    if (stored) stored = database_->SetSession(account.id, HashToken(session));
    if (stored) stored = StoreTokens({tokens_.guest, session});
    return stored ? Enter(account, isNew ? kCreated : kOk) : StorageFault(stored.Error());
}

BackendResult LocalBackend::Enter(const Account& account, int statusCode) {
    // Rows are read once per account and then kept, even over a logout. Memory gets each write
    // before the disk does, so reading again could bring back older cells.
    if (!rows_.contains(account.id)) {
        auto rows = database_->ReadRows(account.id);
        if (!rows) return StorageFault(rows.Error());
        rows_[account.id] = std::move(*rows);
    }
    // Set only once the rows are there, since reads and writes work on rows_ alone.
    account_ = account;
    return {statusCode};
}

BackendResult LocalBackend::Issue(const std::string& profile) {
    if (profile.empty()) return BackendResult::Failure(kBadRequest, "no profile");
    const std::string idToken = NewToken();
    // The caller gets the token, while only its hash is kept here as the key.
    profilesByIdTokenHash_[HashToken(idToken)] = profile;
    return Success({{"idToken", idToken}});
}

BackendResult LocalBackend::Link(const std::string& idToken) {
    const auto profile = profilesByIdTokenHash_.find(HashToken(idToken));
    if (profile == profilesByIdTokenHash_.end()) return UnknownIdToken();
    if (!account_->profile.empty()) return BackendResult::Failure(kBadRequest, "only a guest account can be linked");

    const auto holder = database_->FindAccount(SaveDatabase::Key::Profile, profile->second);
    if (!holder) return StorageFault(holder.Error());
    // A profile belongs to one account at most, so the guest's progress is never merged into
    // another account.
    if (holder->has_value()) return BackendResult::Failure(kConflict, "another account has this profile");
    if (const Status linked = database_->Link(account_->id, profile->second); !linked) {
        return StorageFault(linked.Error());
    }
    // The id stays the same, so the rows in memory still belong to the account and nothing has to
    // be moved.
    account_ = Account{.id = account_->id, .profile = profile->second};
    return {};
}

BackendResult LocalBackend::Leave(bool deleteAccount) {
    // Writes of this account may still wait in frame_. Submitted after a deletion, they would
    // arrive for an account that is gone.
    Flush();
    const Status ended =
        deleteAccount ? database_->DeleteAccount(account_->id) : database_->SetSession(account_->id, "");
    // On a failure the player stays signed in, with the rows and tokens untouched.
    if (!ended) return StorageFault(ended.Error());
    if (deleteAccount) rows_.erase(account_->id);
    account_.reset();
    // The token opens nothing any more, so one that stays in the file does no harm.
    if (const Status stored = StoreTokens({tokens_.guest, ""}); !stored) Log::Warning("{}", stored.Error().message);
    return {};
}

Status LocalBackend::StoreTokens(const DeviceTokens& tokens) {
    Status stored = tokens.Write(settings_.dataFolder / kTokenFile);
    // The copy in memory changes only after the file does, so a failed write leaves the previous
    // tokens in use.
    if (stored) tokens_ = tokens;
    return stored;
}

BackendResult LocalBackend::ReadRow(const std::string& table) {
    // Read from memory, so writes of the same frame are already included.
    const StoredRows& rows = rows_[account_->id];
    const auto row = rows.find(table);
    if (row == rows.end()) return {.body = R"({"rows":[]})"};
    // A cell that is not JSON at all must not spoil the answer around it.
    StoredRow cells = row->second;
    // Works on a copy: a broken cell such as {"a": is answered as null, while the stored row keeps
    // its text for SetAside.
    for (auto& [column, value] : cells) {
        if (!json::accept(value)) value = "null";
    }
    return {.body = R"({"rows":[)" + RowText(cells) + "]}"};
}

BackendResult LocalBackend::WriteRows(const std::vector<BackendWrite>& writes, bool mayCreate) {
    StoredRows& rows = rows_[account_->id];
    if (writes.empty()) return BackendResult::Failure(kBadRequest, "nothing to write");
    // Every write is checked before the first one is applied. If the second table of an update has
    // no row, the first table stays unchanged as well.
    for (const BackendWrite& write : writes) {
        if (write.columns.empty()) return BackendResult::Failure(kBadRequest, "nothing to write");
        if (!mayCreate && !rows.contains(write.table)) return NoRow(write.table);
    }

    for (const BackendWrite& write : writes) {
        StoredRow& row = rows[write.table];
        // Holds only the columns written in this frame. Setting gold to 5 and then to 7 leaves a
        // single cell with 7 to store.
        StoredRow& changed = frame_.cells[account_->id][write.table];
        // A new row gets the server's time as its id, in memory and in the frame alike. It comes
        // before the columns, so one named inDate would replace it.
        if (row.empty()) row[kRowId] = changed[kRowId] = Dump(ServerTime());
        for (const BackendColumn& column : write.columns) row[column.name] = changed[column.name] = column.json;
    }
    // Only an insert answers with an id, that of the first table written.
    if (!mayCreate) return {};
    const StoredRow& row = rows[writes.front().table];
    const auto id = row.find(kRowId);
    return id == row.end() ? BackendResult{} : BackendResult{.body = RowText({*id})};
}

BackendResult LocalBackend::CopyAside(const std::string& table, const std::string& reason) {
    const StoredRows& rows = rows_[account_->id];
    const auto row = rows.find(table);
    if (row == rows.end()) return NoRow(table);
    // The row is turned into text now, so later writes do not change the copy. It includes this
    // frame's earlier writes and is submitted in the same batch.
    frame_.asides.push_back({account_->id, table, RowText(row->second), reason, ServerTime()});
    return {};
}

}  // namespace gridhold
