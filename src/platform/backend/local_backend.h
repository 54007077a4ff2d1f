// The back end, embedded: accounts and rows in one SQLite file in the data folder, with nothing to set up.
//
// The rows of whoever signs in are kept in memory as well, so that a read sees every earlier write and no frame waits
// for a save. Only the operations on accounts touch the disk on the game thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/device_tokens.h"
#include "platform/backend/save_database.h"

namespace gridhold {

class SaveWriter;

struct LocalBackendSettings {
    std::filesystem::path dataFolder;
    std::string latestVersion{};
    std::string updateType = "1";  // "1" offers the update, "2" requires it
};

class LocalBackend final : public Backend {
public:
    static constexpr const char* kSaveFile = "save.db";
    static constexpr const char* kTokenFile = "tokens";

    // Touches no file before Initialize().
    explicit LocalBackend(LocalBackendSettings settings);
    // Waits for every write.
    ~LocalBackend() override;

    BackendResult Call(const BackendRequest& request) override;
    void Send(const BackendRequest& request, Callback done) override;
    bool IsInitialized() const override { return writer_ != nullptr; }
    void Poll() override;
    void CommitFrame() override;
    bool Flush() override;
    const std::string& SaveFault() const override { return reportedFault_; }

private:
    struct Answer {
        Callback done;
        BackendResult result;
        std::uint64_t batch = 0;  // held back until this batch is on disk
    };

    BackendResult Open();
    BackendResult CallSignedIn(const BackendRequest& request);
    void ReportWriter();

    BackendResult SignInGuest(const std::string& note);
    BackendResult SignInWithToken();
    BackendResult SignInProfile(const std::string& idToken, const std::string& channel);
    BackendResult SignInOrRegister(SaveDatabase::Key key, const std::string& value, const std::string& note);
    BackendResult Enter(const Account& account, int statusCode);
    BackendResult Issue(const std::string& profile);
    BackendResult Link(const std::string& idToken);
    BackendResult Leave(bool deleteAccount);
    Status StoreTokens(const DeviceTokens& tokens);

    BackendResult ReadRow(const std::string& table);
    BackendResult WriteRows(const std::vector<BackendWrite>& writes, bool mayCreate);
    BackendResult CopyAside(const std::string& table, const std::string& reason);

    LocalBackendSettings settings_;
    std::unique_ptr<SaveDatabase> database_;
    std::unique_ptr<SaveWriter> writer_;
    DeviceTokens tokens_;
    std::map<std::string, std::string> profilesByIdTokenHash_;
    std::optional<Account> account_;
    // By account, and kept after a logout: they may hold writes that the disk has yet to take.
    std::map<std::string, StoredRows> rows_;
    SaveBatch frame_;
    std::vector<Answer> answers_;
    std::string reportedFault_;
};

}  // namespace gridhold
