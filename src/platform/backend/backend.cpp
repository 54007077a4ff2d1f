/*
 * Turns each named operation into a BackendRequest and passes it to the virtual Call() or Send(),
 * and reads texts out of the results. Operations that return a result use Call(), those with a
 * callback use Send(). The short initialisers follow the field order of BackendRequest: op,
 * subject, note, writes.
 */
#include "platform/backend/backend.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace gridhold {

BackendResult BackendResult::Failure(int statusCode, std::string message) {
    return {.statusCode = statusCode, .message = std::move(message)};
}

std::string BackendResult::Text(std::string_view path) const {
    // Parsing without exceptions turns a malformed body into a discarded value, in which no path
    // is found, so the caller gets an empty text.
    const auto document = nlohmann::json::parse(body, nullptr, false);
    // "row/gamerId" becomes the JSON pointer "/row/gamerId". A value that is there but is not a
    // string, such as a number, also gives an empty text.
    const nlohmann::json::json_pointer pointer("/" + std::string(path));
    if (!document.contains(pointer) || !document.at(pointer).is_string()) return {};
    return document.at(pointer).get<std::string>();
}

std::string BackendResult::ToString() const {
    return "status " + std::to_string(statusCode) + (message.empty() ? "" : ": " + message);
}

BackendResult Backend::Initialize() { return Call({BackendOp::Initialize}); }
BackendResult Backend::GetLatestVersion() { return Call({BackendOp::LatestVersion}); }
BackendResult Backend::GetServerTime() { return Call({BackendOp::ServerTime}); }
void Backend::GetServerTime(Callback done) { Send({BackendOp::ServerTime}, std::move(done)); }

void Backend::GuestLogin(std::string note, Callback done) {
    Send({.op = BackendOp::GuestLogin, .note = std::move(note)}, std::move(done));
}

void Backend::LoginWithToken(Callback done) { Send({BackendOp::TokenLogin}, std::move(done)); }
BackendResult Backend::IssueIdToken(std::string profile) { return Call({BackendOp::IssueIdToken, std::move(profile)}); }

BackendResult Backend::FederatedLogin(std::string idToken, std::string channel) {
    // The token travels as the subject and the channel as the note, which is where an
    // implementation has to look for them.
    return Call({BackendOp::FederatedLogin, std::move(idToken), std::move(channel)});
}

BackendResult Backend::ConvertToFederation(std::string idToken) {
    return Call({BackendOp::ConvertToFederation, std::move(idToken)});
}

void Backend::GetUserInfo(Callback done) { Send({BackendOp::UserInfo}, std::move(done)); }
BackendResult Backend::Logout() { return Call({BackendOp::Logout}); }
BackendResult Backend::Withdraw() { return Call({BackendOp::Withdraw}); }

void Backend::Read(std::string table, Callback done) { Send({BackendOp::Read, std::move(table)}, std::move(done)); }

BackendResult Backend::Insert(std::string table, BackendColumns columns) {
    // An insert is a list of one write, the same shape that updates have, so an implementation can
    // handle both alike.
    return Call({.op = BackendOp::Insert, .writes = {{std::move(table), std::move(columns)}}});
}

void Backend::Update(std::string table, BackendColumns columns, Callback done) {
    // A single update is a transaction of one, so both follow the same path and the same rules.
    Transaction({{std::move(table), std::move(columns)}}, std::move(done));
}

void Backend::Transaction(std::vector<BackendWrite> updates, Callback done) {
    Send({.op = BackendOp::Update, .writes = std::move(updates)}, std::move(done));
}

BackendResult Backend::SetAside(std::string table, std::string reason) {
    return Call({BackendOp::SetAside, std::move(table), std::move(reason)});
}

}  // namespace gridhold
