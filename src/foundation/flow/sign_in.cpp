// The data store's ways into and out of an account.
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "foundation/flow/backend_manager.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/flow/title_manager.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "platform/outside_services.h"
#include "platform/signin/games_sign_in.h"

namespace gridhold {

// Success and failure differ here only in what is logged. Both go on to EndLogin, which decides
// what the title hears.
void DataManager::LoginWithBackendToken() {
    backend.LoginWithToken(Bind(*this, [](DataManager& data, const BackendResult& answer) {
        if (answer.IsSuccess()) {
            Log::Info("자동 로그인에 성공했습니다");
        } else {
            Log::Info("자동로그인 실패 {}", answer.ToString());
        }
        data.EndLogin(answer);
    }));
}

// The title, if there is one, hides its buttons and shows its message before the request goes out.
// A failed answer brings the buttons back through EndLogin and TitleManager::LoginResult.
void DataManager::GuestLogin() {
    if (TitleManager* title = TitleManager::Instance()) title->OnClickLoginButton();
    backend.GuestLogin("게스트 로그인으로 로그인함", Bind(*this, [](DataManager& data, const BackendResult& answer) {
                           if (!answer.IsSuccess()) Log::Warning("게스트 로그인 실패 {}", answer.ToString());
                           data.EndLogin(answer);
                       }));
}

void DataManager::EndLogin(const BackendResult& answer) {
    // A new account has no rows yet, so it is told apart first. SuccessFirstLogin emits the result
    // itself, and returning here keeps it from being emitted twice.
    if (answer.statusCode == BackendStatus::kCreated) return SuccessFirstLogin();
    // Otherwise the buttons would only come back, and trying again would not help.
    if (answer.statusCode == BackendStatus::kStorageFault) BackendManager::ShowFailure(answer);
    LoginResultCallback.Emit(answer.IsSuccess());
}

void DataManager::SuccessFirstLogin() {
    if (TitleManager* title = TitleManager::Instance()) title->HideMessage();
    // The rows go in before the result is emitted, because the title answers a success by loading
    // them at once.
    InsertTotalData();
    LoginResultCallback.Emit(true);
}

void DataManager::LogOut() {
    load_.Renew();
    loadState_ = LoadState::SignedOut;
    // The answer is only logged. Whatever it says, the platform's sign-in is ended too and the
    // title is loaded.
    const BackendResult answer = backend.Logout();
    Log::Info("로그아웃 {}", answer.ToString());
    OutsideServices::Get().signIn.SignOut();
    LoadingManager::LoadScene(SceneName::kTitle);
}

void DataManager::DeleteAccount() {
    const auto text = [](const char* key) { return LanguageManager::GetString(key); };
    const BackendResult answer = backend.Withdraw();
    // A failure ends here, so the notice of completion, whose button quits the game, appears only
    // after the backend has confirmed the withdrawal.
    if (!answer.IsSuccess()) {
        Log::Warning("The account was not deleted: {}", answer.ToString());
        return BackendManager::ShowFailure(answer);
    }
    PopupManager::Instance()->Show1ButtonNotice(text("delete_id"), text("notice_delete_id_complete"),
                                                GameManager::Quit);
}

}  // namespace gridhold
