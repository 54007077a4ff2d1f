/*
 * Watches scene loads and the engine's polling signal for the whole run. A load that brings a
 * TitleManager initialises the back end: success lets the title go on to its version check, and
 * failure shows a notice whose button quits. Each poll then pumps the back end once it is
 * initialised, and looks for a save fault to report. Notices for storage faults carry the cause in
 * small print, while other failures get one general message.
 */
#include "foundation/flow/backend_manager.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/host/engine.h"
#include "foundation/flow/title_manager.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "platform/backend/backend.h"
#include "platform/outside_services.h"

namespace gridhold {
namespace {

void SetUp(Backend& backend, TitleManager& title) {
    const BackendResult result = backend.Initialize();
    if (!result.IsSuccess()) {
        Log::Warning("초기화 실패 : {}", result.ToString());
        return BackendManager::ShowFailure(result, Application::Quit);
    }
    Log::Debug("초기화 성공 : {}", result.ToString());
    title.canVerCheck = true;
}

void ShowStorageNotice(const char* key, const std::string& cause, Action onClickOK) {
    PopupManager::Instance()->Show1ButtonNotice("", LanguageManager::GetString(key), std::move(onClickOK));
    PopupManager::Instance()->AddSmallPrint(cause);
}

}  // namespace

void BackendManager::OnCreate() {
    KeepAcrossScenes(Owner());
    Backend& backend = OutsideServices::Get().backend;
    // Scenes without a TitleManager are passed over, so initialisation runs again on a return to
    // the title but not on entering play.
    Scenes::Get().loaded.Connect(*this, [&backend](std::string_view) {
        if (TitleManager* title = TitleManager::Instance()) SetUp(backend, *title);
    });
    Engine::Get().polling.Connect(*this, [this] { Poll(); });
}

void BackendManager::Poll() {
    Backend& backend = OutsideServices::Get().backend;
    if (backend.IsInitialized()) backend.Poll();

    // The preferences hold progress too: the tutorial's step and the check-in.
    const std::string& fault = backend.SaveFault().empty() ? Prefs::Fault() : backend.SaveFault();
    // An empty fault means that writing works again, so the flag is cleared and a later fault gets
    // a notice of its own. The popup test stands before the exchange on purpose: while another
    // popup is open the flag stays unset, and the notice is tried again on the next poll.
    if (fault.empty()) {
        toldOfSaveFault_ = false;
    } else if (!PopupManager::Instance()->IsOn() && !std::exchange(toldOfSaveFault_, true)) {
        ShowStorageNotice("save_delayed", fault, {});
    }
}

void BackendManager::ShowFailure(const BackendResult& failure, Action onClickOK) {
    if (failure.statusCode == BackendStatus::kStorageFault || failure.statusCode == BackendStatus::kNoStorage) {
        const bool saved = failure.statusCode == BackendStatus::kStorageFault;
        return ShowStorageNotice(saved ? "save_refused" : "save_impossible", failure.message, std::move(onClickOK));
    }
    PopupManager::Instance()->Show1ButtonNotice("", LanguageManager::GetString("network_error"), std::move(onClickOK));
}

}  // namespace gridhold
