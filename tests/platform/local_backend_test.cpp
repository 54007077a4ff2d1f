/*
 * Runs the local backend on real files in a temporary folder, covering accounts and tokens, rows,
 * whole frames as the unit of storing, and trouble such as a full disk, a kill or a damaged file.
 * The fixture holds one backend, which Restart replaces on the same folder, so whatever is still
 * known afterwards came from the files. Tests judge the outcome by the backend's answers, by a
 * second SQLite connection to the save and by the raw bytes. Answers to calls with a callback
 * arrive in Poll, and Flush brings pending writes to the save.
 */
#include "platform/backend/local_backend.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/host/headless_host.h"
#include "pilot/temporary_folder.h"
#include "support/full_disk.h"

namespace gridhold {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;
using testing::Not;
using namespace BackendStatus;

class LocalBackendTest : public testing::Test {
protected:
    LocalBackendTest() {
        Log::SetListener([this](Log::Level, std::string_view line) { log += line; });
        Restart();
    }
    // The backend goes first, while the string its log lines are added to still exists. Then the
    // listener is dropped, as it holds this fixture's address.
    ~LocalBackendTest() override {
        backend.reset();
        Log::SetListener({});
    }

    BackendResult Restart() {
        // The old backend has to let go of the folder before the next one opens it, since a second
        // copy is refused.
        backend.reset();
        backend.emplace(LocalBackendSettings{folder.Path(), "1.2.0", "2"});
        return backend->Initialize();
    }
    int Guest() { return backend->Call({BackendOp::GuestLogin}).statusCode; }
    int Resume() { return backend->Call({BackendOp::TokenLogin}).statusCode; }
    std::string IdToken(const std::string& profile) { return backend->IssueIdToken(profile).Text("idToken"); }
    int Profile(const std::string& profile) { return backend->FederatedLogin(IdToken(profile), "gpgs").statusCode; }
    std::string Info(const std::string& key) { return backend->Call({BackendOp::UserInfo}).Text("row/" + key); }

    // Null when there is no row.
    json Row(const std::string& table) {
        // Indexing an empty non-const json array at 0 adds a null element, which is how a missing
        // row comes out as null.
        json row = json::parse(backend->Call({BackendOp::Read, table}).body)["rows"][0];
        if (row.is_object()) row.erase("inDate");
        return row;
    }
    // Opens a connection of its own at each call and waits up to 5000 ms for a lock the backend
    // may hold. A missing file is an error, as it is not created here.
    SQLite::Database Peek() const { return {saveFile.string(), SQLite::OPEN_READWRITE, 5000}; }
    int Count(const std::string& from) const { return Peek().execAndGet("SELECT count(*) FROM " + from).getInt(); }

    TemporaryFolder folder;
    const fs::path saveFile = folder.Path() / LocalBackend::kSaveFile;
    const fs::path tokenFile = folder.Path() / LocalBackend::kTokenFile;
    std::string log;
    std::optional<LocalBackend> backend;
};

TEST_F(LocalBackendTest, AGuestIsRememberedAcrossRestartsAndLogouts) {
    EXPECT_EQ(Resume(), kUnauthorized);
    EXPECT_EQ(Guest(), kCreated);
    const std::string id = Info("gamerId");
    EXPECT_EQ(Info("subscriptionType"), "customSignUp");

    Restart();
    EXPECT_EQ(Resume(), kOk);
    EXPECT_EQ(Info("gamerId"), id);

    const std::string signedInTokens = *ReadFile(tokenFile);
    EXPECT_TRUE(backend->Logout().IsSuccess());
    EXPECT_EQ(backend->Insert("A", {{"x", "1"}}).statusCode, kUnauthorized);
    ASSERT_TRUE(ReplaceFile(tokenFile, signedInTokens));
    Restart();
    EXPECT_EQ(Resume(), kUnauthorized) << "a copy of the old token must be worthless";
    // Logging out ends the tokens but not the device's memory of its guest, hence kOk instead of
    // kCreated, and the same id.
    EXPECT_EQ(Guest(), kOk);
    EXPECT_EQ(Info("gamerId"), id);
}

TEST_F(LocalBackendTest, OnlyIssuedIdTokensSignInAndAProfileLinksToOneAccount) {
    EXPECT_EQ(backend->FederatedLogin("Mina", "gpgs").statusCode, kUnauthorized);
    EXPECT_EQ(Profile("Mina"), kCreated);
    backend->Logout();

    Guest();
    backend->Insert("A", {{"x", "1"}});
    EXPECT_EQ(backend->ConvertToFederation("Juno").statusCode, kUnauthorized);
    // This profile got an account of its own above, so the guest cannot take it and stays a plain
    // guest.
    EXPECT_EQ(backend->ConvertToFederation(IdToken("Mina")).statusCode, kConflict);
    EXPECT_EQ(Info("subscriptionType"), "customSignUp");
    EXPECT_EQ(backend->ConvertToFederation(IdToken("Juno")).statusCode, kOk);
    EXPECT_EQ(backend->ConvertToFederation(IdToken("Other")).statusCode, kBadRequest);

    Restart();
    EXPECT_EQ(Resume(), kOk);
    EXPECT_EQ(Info("subscriptionType"), "google");
    EXPECT_EQ(Guest(), kCreated) << "the linked account is no longer the device's guest";
    // The new guest has no rows. The one written before the link turns up again after signing in
    // with the linked profile.
    EXPECT_TRUE(Row("A").is_null());
    EXPECT_EQ(Profile("Juno"), kOk);
    EXPECT_EQ(Row("A")["x"], 1);
}

TEST_F(LocalBackendTest, TokensArePrivateAndReachTheSaveOnlyAsHashes) {
    Guest();
    const std::string idToken = IdToken("Mina");
    backend->ConvertToFederation(idToken);
    backend.reset();

    EXPECT_EQ(fs::status(tokenFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    std::vector<std::string> secrets = Split(*ReadFile(tokenFile), '\n');
    secrets.push_back(idToken);
    for (const std::string& secret : secrets) {
        // The length shows that whole tokens were read. With shortened pieces the search below
        // would say nothing about the real ones.
        ASSERT_EQ(secret.size(), 64u);
        EXPECT_THAT(*ReadFile(saveFile) + log, Not(HasSubstr(secret)));
    }
}

TEST_F(LocalBackendTest, WithdrawalDeletesThatAccountsRowsAlone) {
    Profile("Mina");
    backend->Insert("A", {{"x", "1"}});
    Guest();
    backend->Insert("A", {{"x", "2"}});
    backend->SetAside("A", "why");
    EXPECT_TRUE(backend->Withdraw().IsSuccess());

    EXPECT_EQ(Count("accounts"), 1);
    EXPECT_EQ(Count("set_aside"), 0);
    EXPECT_EQ(Count("cells WHERE column_name = 'x'"), 1);
    EXPECT_EQ(Resume(), kUnauthorized);
    EXPECT_EQ(Guest(), kCreated);
    EXPECT_TRUE(Row("A").is_null());
}

TEST_F(LocalBackendTest, InsertsMergeUpdatesNeedARowAndTextIsOnlyEverData) {
    const std::string hostile = "x\"'); DROP TABLE cells; --";
    Guest();
    // Values are passed as JSON text, so "1" is read back as the number 1 and a string has to be
    // dumped with its quotes.
    const std::string rowId = backend->Insert(hostile, {{"a", "1"}, {"b", "2"}}).Text("inDate");
    EXPECT_FALSE(rowId.empty());
    // The second insert merges into the row that is there: a stays 1, b goes from 2 to 3, a column
    // is added and the id is kept.
    EXPECT_EQ(backend->Insert(hostile, {{"b", "3"}, {hostile, json(hostile).dump()}}).Text("inDate"), rowId);

    int status = 0;
    // The first update could succeed alone, but the second names a table without a row. Both are
    // refused together, so a stays 1 and does not become 9.
    backend->Transaction({{hostile, {{"a", "9"}}}, {"Missing", {{"a", "9"}}}},
                         [&](const BackendResult& result) { status = result.statusCode; });
    backend->Poll();
    EXPECT_EQ(status, kNotFound);

    const json expected{{"a", 1}, {"b", 3}, {hostile, hostile}};
    EXPECT_EQ(Row(hostile), expected);
    Restart();
    Resume();
    EXPECT_EQ(Row(hostile), expected);
}

TEST_F(LocalBackendTest, AnswersComeOnlyInALaterPollAndAWriteOnlyOnceStored) {
    std::string order;
    Guest();
    backend->Insert("A", {{"x", "1"}});
    // This answer waits until the write is stored, while the read below already sees the pending
    // 2.
    backend->Update("A", {{"x", "2"}}, [&](const BackendResult&) { order += "stored "; });
    backend->Read("A", [&](const BackendResult& result) {
        EXPECT_THAT(result.body, HasSubstr("\"x\":2"));
        order += "read ";
        // Asked from inside a Poll, so the answer has to wait for the next Poll and cannot join
        // the round being handed out.
        backend->GetServerTime([&](const BackendResult&) { order += "time "; });
    });
    EXPECT_EQ(order, "");
    backend->Poll();
    EXPECT_EQ(order, "read ");
    EXPECT_EQ(Count("cells"), 0) << "nothing goes out before the frame ends";
    backend->Flush();
    backend->Poll();
    EXPECT_EQ(order, "read stored time ");
}

TEST_F(LocalBackendTest, TellsTheHostsTimeAndThePublishedVersion) {
    HeadlessHost host(Device{.dataFolder = folder.Path()});
    host.Sleep(3600);
    host.RunFrame(0);
    EXPECT_EQ(backend->GetServerTime().Text("utcTime"), "2030-01-01T01:00:00.000Z");
    EXPECT_EQ(backend->GetLatestVersion().Text("version"), "1.2.0");
    EXPECT_EQ(backend->GetLatestVersion().Text("type"), "2");
}

TEST_F(LocalBackendTest, AFrameIsStoredWholeOrNotAtAllWhicheverWriteFails) {
    Guest();
    const std::vector<std::string> tables{"A", "B", "C"};
    for (const std::string& table : tables) backend->Insert(table, {{"x", "0"}});
    backend->Flush();

    int frame = 0;
    for (const std::string& failing : tables) {
        const std::string value = std::to_string(++frame);
        // In SQLite raise(FAIL) stops the statement but leaves earlier changes in the open
        // transaction. The backend must roll them back itself, or the count below would not be 0
        // when a later table is refused.
        Peek().exec("CREATE TRIGGER refuse BEFORE INSERT ON cells WHEN new.table_name = '" + failing +
                    "' BEGIN SELECT raise(FAIL, 'refused'); END");
        for (const std::string& table : tables) backend->Update(table, {{"x", value}});
        EXPECT_FALSE(backend->Flush());
        EXPECT_EQ(Count("cells WHERE json = '" + value + "'"), 0);
        Peek().exec("DROP TRIGGER refuse");
        // No update is repeated here. The refused frame was kept, and its three rows now arrive
        // together.
        EXPECT_TRUE(backend->Flush());
        EXPECT_EQ(Count("cells WHERE json = '" + value + "'"), 3);
    }
}

TEST_F(LocalBackendTest, AFullDiskIsReportedAndLosesNothingOnceThereIsRoom) {
    Guest();
    backend->Insert("A", {{"x", "1"}, {"y", "1"}});
    backend->Flush();
    bool answered = false;
    bool flushed = false;
    {
        const FullDisk full;
        backend->Update("A", {{"x", "2"}, {"y", "2"}}, [&](const BackendResult&) { answered = true; });
        flushed = backend->Flush();
        // Joins what is still waiting, so y ends as 3 while x keeps the 2 of the first update.
        backend->Update("A", {{"y", "3"}});
        flushed |= backend->Flush();
        backend->Poll();
    }
    EXPECT_FALSE(flushed || answered);
    EXPECT_THAT(log, HasSubstr(saveFile.string()));

    // Nobody asks again: the writer does it by itself.
    while (!answered) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        backend->Poll();
    }
    Restart();
    Resume();
    EXPECT_EQ(Row("A"), (json{{"x", 2}, {"y", 3}}));
}

TEST_F(LocalBackendTest, AKillLeavesTheEndOfAFrameNoOlderThanTheLastAnswer) {
    Guest();
    backend->Insert("Price", {{"n", "0"}});
    backend->Insert("Goods", {{"n", "0"}});

    // Ten rounds, killed at answer 1, 21, 41 and so on up to 181, each going on from the number
    // the last one left.
    for (int answersBeforeKill = 1; answersBeforeKill < 200; answersBeforeKill += 20) {
        const int start = Row("Price")["n"];
        // The child needs a backend of its own: a SQLite connection must not be carried across
        // fork, and only the calling thread exists in the child.
        backend.reset();
        const pid_t child = fork();
        if (child == 0) {
            Restart();
            Resume();
            for (int frame = 1;; ++frame) {
                const std::string n = std::to_string(start + frame);
                backend->Update("Price", {{"n", n}});
                backend->Update("Goods", {{"n", n}}, [=](const BackendResult&) {
                    if (frame == answersBeforeKill) raise(SIGKILL);
                });
                backend->CommitFrame();
                backend->Poll();
            }
        }
        // Waits until the child is gone, as its hold on the folder would make Restart fail.
        waitpid(child, nullptr, 0);
        ASSERT_EQ(Restart().message, "");
        ASSERT_EQ(Resume(), kOk);
        // Both rows change in each frame, so unequal numbers would mean half a frame. A number
        // above the last answer is allowed, since a later frame may be stored before its answer is
        // handed out.
        EXPECT_EQ(Row("Price"), Row("Goods"));
        EXPECT_GE(Row("Price")["n"], start + answersBeforeKill);
    }
}

TEST_F(LocalBackendTest, ASecondCopyOnTheFolderIsRefused) {
    LocalBackend second({folder.Path()});
    EXPECT_THAT(second.Initialize().message, HasSubstr(saveFile.string() + ": another copy"));
    EXPECT_EQ(second.Call({BackendOp::GuestLogin}).statusCode, kUnavailable);
    // Once the first copy is gone, the very object that was refused can be initialized.
    backend.reset();
    EXPECT_TRUE(second.Initialize().IsSuccess());
}

TEST_F(LocalBackendTest, AnUnusableFileIsNamedAndLeftUntouched) {
    Guest();
    backend->Insert("A", {{"x", "1"}});
    backend.reset();
    const std::string sound = *ReadFile(saveFile);
    const auto altered = [&](const char* sql) {
        EXPECT_TRUE(ReplaceFile(saveFile, sound));
        Peek().exec(sql);
        return *ReadFile(saveFile);
    };
    // The damaged case below overwrites bytes 4096 to 8191, so the first page with the database
    // header stays intact.
    constexpr size_t kPage = 4096;
    const struct {
        fs::path file;
        std::string content;
        const char* cause;
    } cases[] = {
        {saveFile, "not a database, though long enough to be taken for one", "not a database"},
        {saveFile, sound.substr(0, sound.size() / 2), "malformed"},
        {saveFile, std::string(sound).replace(kPage, kPage, kPage, '\x7f'), "damaged"},
        {saveFile, altered("PRAGMA user_version = 2"), "newer version"},
        {saveFile, altered("DROP TABLE cells"), "not a save of this game"},
        {tokenFile, "abc", "damaged"},
    };
    for (const auto& [file, content, cause] : cases) {
        // The sound save goes back before each case, so that only the named file is bad, also when
        // that is the token file.
        ASSERT_TRUE(ReplaceFile(saveFile, sound));
        ASSERT_TRUE(ReplaceFile(file, content));
        EXPECT_THAT(Restart().message, AllOf(HasSubstr(file.string()), HasSubstr(cause)));
        EXPECT_FALSE(backend->IsInitialized());
        // Closing must not write to the file either, so the bytes are compared after it.
        backend.reset();
        EXPECT_TRUE(*ReadFile(file) == content) << cause;
    }
}

}  // namespace
}  // namespace gridhold
