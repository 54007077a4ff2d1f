// The client of the service that signs the player in, keeps the player's rows and tells the time.
//
// An operation that returns its result holds the frame. One that takes a callback answers inside a later Poll(),
// never at once, and a write answers only when it is on disk. All the writes of one frame are stored together or not
// at all. Everything here belongs to the game thread.
//
// The named operations all pass through Call() and Send(), so another service or a wrapper has little to implement.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold {

namespace BackendStatus {
inline constexpr int kOk = 200;
inline constexpr int kCreated = 201;  // of a sign-in: the account is new
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kConflict = 409;
inline constexpr int kUnavailable = 503;
inline constexpr int kStorageFault = 507;  // the message names a file on this device, and the cause
inline constexpr int kNoStorage = 508;     // the same where there was no save yet: nothing can be kept on this device
}  // namespace BackendStatus

struct BackendResult {
    int statusCode = BackendStatus::kOk;
    std::string body = "{}";  // JSON
    std::string message{};    // why it failed

    static BackendResult Failure(int statusCode, std::string message);

    bool IsSuccess() const { return statusCode == BackendStatus::kOk || statusCode == BackendStatus::kCreated; }
    // A text of the body by its path, such as "utcTime" or "row/gamerId". Empty when there is none.
    std::string Text(std::string_view path) const;
    // For the log. It leaves the body out, so it never holds a token.
    std::string ToString() const;
};

struct BackendColumn {
    std::string name;
    std::string json;
};
using BackendColumns = std::vector<BackendColumn>;

struct BackendWrite {
    std::string table;
    BackendColumns columns;
};

enum class BackendOp {
    Initialize,
    LatestVersion,
    ServerTime,
    GuestLogin,
    TokenLogin,
    IssueIdToken,
    FederatedLogin,
    ConvertToFederation,
    UserInfo,
    Logout,
    Withdraw,
    Read,
    Insert,
    Update,
    SetAside,
};

struct BackendRequest {
    BackendOp op = BackendOp::Initialize;
    std::string subject{};  // a table, a profile or an ID token
    std::string note{};     // kept with a new account or a row set aside
    std::vector<BackendWrite> writes{};
};

class Backend {
public:
    using Callback = std::function<void(const BackendResult&)>;

    virtual ~Backend() = default;

    virtual BackendResult Call(const BackendRequest& request) = 0;
    // `done` may be empty.
    virtual void Send(const BackendRequest& request, Callback done) = 0;
    virtual bool IsInitialized() const = 0;
    // Delivers the answers that are ready.
    virtual void Poll() = 0;
    // Ends the frame: hands its writes over as one transaction, without waiting.
    virtual void CommitFrame() = 0;
    // CommitFrame(), then waits for the disk. False when something could not be stored; it is kept and tried again.
    virtual bool Flush() = 0;
    // Why saves were not reaching the disk at the last Poll() or Flush(); empty when they were.
    virtual const std::string& SaveFault() const = 0;

    // May be repeated. A failure's message names the file and the cause.
    BackendResult Initialize();
    // "version", and "type": "1" when the update is offered, "2" when it is required.
    BackendResult GetLatestVersion();
    // "utcTime".
    BackendResult GetServerTime();
    void GetServerTime(Callback done);

    // Signs in to this device's guest account, making it (kCreated) when there is none.
    void GuestLogin(std::string note, Callback done);
    // Signs in with the token that the last sign-in left on the device.
    void LoginWithToken(Callback done);
    // "idToken": proof of a games profile, good for this run. Only such tokens are accepted below.
    BackendResult IssueIdToken(std::string profile);
    // Signs in to the profile's account, making it (kCreated) when there is none.
    BackendResult FederatedLogin(std::string idToken, std::string channel);
    // Links the signed-in guest account to the profile. kConflict when another account has it.
    BackendResult ConvertToFederation(std::string idToken);
    // "row/gamerId", and "row/subscriptionType": "customSignUp" or "google".
    void GetUserInfo(Callback done);
    BackendResult Logout();
    // Deletes the account and all its rows.
    BackendResult Withdraw();

    // "rows": the signed-in player's row of the table, with its id under "inDate", or none. Sees every earlier write.
    void Read(std::string table, Callback done);
    // Makes the player's row, or merges the columns into the one that is there. "inDate".
    BackendResult Insert(std::string table, BackendColumns columns);
    // kNotFound when the player has no row in the table.
    void Update(std::string table, BackendColumns columns, Callback done = {});
    // Several updates, of which all happen or none.
    void Transaction(std::vector<BackendWrite> updates, Callback done = {});
    // Keeps a copy of the player's row where no later write reaches it.
    BackendResult SetAside(std::string table, std::string reason);
};

}  // namespace gridhold
