/*
 * Carries a games sign-in through to the back end, either as a login or as the conversion of a
 * guest's account. Both requests pass through WhenAuthenticated, which goes straight on when the
 * platform already has a player and otherwise lets the platform call back. A login ends in
 * DataManager::EndLogin, and a conversion ends in the stored callback.
 */
#include "foundation/flow/google_login.h"

#include "engine/core/log.h"
#include "foundation/flow/title_manager.h"
#include "foundation/store/data_manager.h"
#include "platform/outside_services.h"
#include "platform/signin/games_sign_in.h"

namespace gridhold {
namespace {

constexpr const char* kChannel = "gpgs";

GamesSignIn& Platform() { return OutsideServices::Get().signIn; }

void WhenAuthenticated(const GoogleLogin::LoginCallback& then) {
    // When the player is already signed in, the callback runs before this function returns, so
    // callers must have their state ready first.
    if (!Platform().IsAuthenticated()) return Platform().Authenticate(then);
    Log::Debug("이미 로그인");
    then(true);
}

BackendResult NotAuthenticated() {
    return BackendResult::Failure(BackendStatus::kUnauthorized, "Login failed for some reason");
}

}  // namespace

void GoogleLogin::OnStart() {
    Platform().Activate(
        {.requestServerAuthCode = true, .requestEmail = true, .requestIdToken = true, .debugLog = true});
}

std::optional<std::string> GoogleLogin::GetTokens() {
    if (Platform().IsAuthenticated()) return Platform().IdToken();
    Log::Debug("The player is not signed in to the games platform.");
    return std::nullopt;
}

void GoogleLogin::GPGSLogin() {
    // The title hears of the click first, since FederatedLogin may run to its end inside the next
    // call.
    if (TitleManager* title = TitleManager::Instance()) title->OnClickLoginButton();
    WhenAuthenticated(Bind(*this, &GoogleLogin::FederatedLogin));
}

void GoogleLogin::FederatedLogin(bool authenticated) {
    DataManager& data = *DataManager::Instance();
    // A refused sign-in skips the back end and gets a made-up kUnauthorized result, so EndLogin
    // handles both outcomes in the same form.
    const BackendResult answer =
        authenticated ? data.backend.FederatedLogin(GetTokens().value_or(""), kChannel) : NotAuthenticated();
    Log::Info("GoogleLoing Status : {}", answer.ToString());
    data.EndLogin(answer);
}

void GoogleLogin::ChangeCustomToGoogle(LoginCallback resultCallback) {
    // The callback must be stored before WhenAuthenticated, which may reach Convert at once.
    if (resultCallback) LoginResultCallback = std::move(resultCallback);
    WhenAuthenticated(Bind(*this, &GoogleLogin::Convert));
}

void GoogleLogin::Convert(bool authenticated) {
    Backend& backend = DataManager::Instance()->backend;
    const BackendResult answer =
        authenticated ? backend.ConvertToFederation(GetTokens().value_or("")) : NotAuthenticated();
    if (answer.IsSuccess()) {
        Log::Info("로그인 타입 전환에 성공했습니다 StatusCutomToGoogle {}", answer.ToString());
    } else {
        Log::Warning("ChangeCustomToGoogle_Failed {}", answer.ToString());
        // The profile may be another account's: the next try must be able to choose a different one.
        Platform().SignOut();
    }
    // The listener is called through a copy, so it may itself call ChangeCustomToGoogle and
    // replace the member while it is still running. The member is not cleared, which is what lets
    // a request without a callback reuse it.
    if (const LoginCallback listener = LoginResultCallback) listener(answer.IsSuccess());
}

}  // namespace gridhold
