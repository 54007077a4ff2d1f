/*
 * Moves the title from one step to the next. A routine waits for the network and raises a flag,
 * after which OnUpdate advances the version state frame by frame until a sign-in is tried. From
 * there on the data manager's signals take over: a login result either starts the loading of the
 * rows or brings back the buttons, and the end of the loading starts the game. As the version
 * state is polled, each step has to change a field to keep from running again.
 */
#include "foundation/flow/title_manager.h"

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/services/sound_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "platform/outside_services.h"

namespace gridhold {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kNetworkPatience = 3;
constexpr float kNetworkRetrySeconds = 0.1f;
constexpr float kStartDelay = 2;
constexpr std::size_t kVersionParts = 3;
constexpr int kVersionPartRange = 1000;
constexpr const char* kUpdateOffered = "1";
constexpr const char* kUpdateRequired = "2";

std::string TextOf(const char* key) { return LanguageManager::GetString(key); }
PopupManager& Popup() { return *PopupManager::Instance(); }
DataManager& Data() { return *DataManager::Instance(); }

void ShowNetworkError() { Popup().Show1ButtonNotice("", TextOf("network_error"), Application::Quit); }

}  // namespace

void TitleManager::OnCreate() { Application::SetTargetFrameRate(kFramesPerSecond); }

void TitleManager::OnStart() {
    // Both signals are connected before the network routine starts, so that no answer can come
    // before there is a listener.
    Data().LoginResultCallback.Connect(*this, Bind(*this, &TitleManager::LoginResult));
    Data().loaded.Connect(*this, Bind(*this, &TitleManager::StartGame));
    SoundManager::Instance()->PlayBgm(BgmType::Bgm_Land);

    // The value is kept for ChooseFirstScene, which needs to know how the preference stood when
    // the title opened. Writing it back makes sure that the preference exists.
    introInt = Prefs::GetInt(kIntroKey);
    Prefs::SetInt(kIntroKey, introInt);

    myVerString = Application::Version();
    Log::Info("AppVersion: {}", myVerString);
    versionTMP->SetText("Ver " + myVerString);

    ShowMessage(TextOf("network_connecting"));
    StartRoutine(CheckNetworkCoro());
}

void TitleManager::OnUpdate() {
    // While a popup is open, the back button does not put the exit question on top of it.
    if (Input::BackPressed() && !Popup().IsOn()) {
        Popup().Show2ButtonsNotice_YesNo("", TextOf("exit_game"), Application::Quit);
    }
    if (isNetworkOK) AdvanceVersionState();
}

Routine TitleManager::CheckNetworkCoro() {
    // The wait is measured in real time, so the time scale does not stretch the limit. When it
    // runs out, isNetworkOK stays false and the version state does not advance.
    const double began = Time::Real();
    while (!OutsideServices::Get().internetReachable) {
        if (Time::Real() - began > kNetworkPatience) co_return ShowNetworkError();
        co_await WaitForSeconds(kNetworkRetrySeconds);
    }
    isNetworkOK = true;
}

// Runs in each frame once the network is there. AskToUpdate sets the state to CHECK, which no
// branch here handles, so the question is put only once. OK is a lasting state, so there
// canTryLogin is used up to start a single sign-in.
void TitleManager::AdvanceVersionState() {
    using enum VERSIONSTATE;
    if (canVerCheck && versionState == NONE) versionState = CheckVersion();

    if (versionState == UPDATE) {
        Log::Info("업데이트가 필요합니다. 스토어에서 업데이트를 진행해주시기 바랍니다");
        AskToUpdate("minimum_version_notice", "notice_exit", &TitleManager::Quit);
    } else if (versionState == CHOICE) {
        Log::Info("업데이트를 하시겠습니까? y/n");
        AskToUpdate("current_version_notice", "notice_playing", &TitleManager::TryLogin);
    } else if (versionState == OK && std::exchange(canTryLogin, false)) {
        TryLogin();
    }
}

// Only a readable answer that asks for an update keeps the player from the game.
TitleManager::VERSIONSTATE TitleManager::CheckVersion() {
    ShowMessage(TextOf("check_version"));
    const BackendResult answer = Data().backend.GetLatestVersion();
    const std::string latest = answer.Text("version");
    const std::string type = answer.Text("type");
    Log::Debug("[Version] My={}  Cur={}", myVerString, latest);
    // Equal strings pass before any parsing, so a version that VersionStringToInt cannot read
    // still matches itself.
    if (latest == myVerString) return VERSIONSTATE::OK;

    const std::optional<int> myVersion = VersionStringToInt(myVerString);
    const std::optional<int> curVersion = VersionStringToInt(latest);
    // An empty version would parse as 0 and pass for an older one. Shutting it out here sends it
    // to the warning below, along with failed answers and unknown types.
    if (answer.IsSuccess() && !latest.empty() && myVersion && curVersion) {
        Log::Debug("CheckVersionResult _curVersion {} myVersion {} curVersion {}", latest, *myVersion, *curVersion);
        if (*myVersion >= *curVersion) return VERSIONSTATE::OK;
        if (type == kUpdateOffered) return VERSIONSTATE::CHOICE;
        if (type == kUpdateRequired) return VERSIONSTATE::UPDATE;
    }
    Log::Warning("The latest version is unknown (\"{}\" of type \"{}\", {}); play goes on.", latest, type,
                 answer.ToString());
    return VERSIONSTATE::OK;
}

std::optional<int> TitleManager::VersionStringToInt(std::string_view ver) {
    if (ver.empty()) return 0;
    std::vector<std::string> parts = Split(ver, '.');
    parts.resize(kVersionParts, "0");
    int number = 0;
    for (const std::string& text : parts) {
        const std::optional<int> part = ParseInt(text);
        // A part of 1000 or more would spill into the one before it and spoil the order. With this
        // limit the largest result is 999999999, which fits in an int.
        if (!part || *part < 0 || *part >= kVersionPartRange) return std::nullopt;
        number = number * kVersionPartRange + *part;
    }
    return number;
}

// The refusal is what sets the two questions apart: a required update quits the game, while an
// offered one goes on to the sign-in.
void TitleManager::AskToUpdate(const char* noticeKey, const char* refusalKey, void (TitleManager::*onRefusal)()) {
    versionState = VERSIONSTATE::CHECK;
    Popup().Show2ButtonsNotice_Custom("", TextOf(noticeKey), TextOf("notice_update"), TextOf(refusalKey),
                                      Bind(*this, &TitleManager::GoToUpdate), Bind(*this, onRefusal));
}

void TitleManager::Quit() { Application::Quit(); }

void TitleManager::GoToUpdate() {
    Application::OpenUrl(OutsideServices::Get().storePage);
    Quit();
}

void TitleManager::TryLogin() {
    ShowMessage(TextOf("login"));
    Data().LoginWithBackendToken();
}

// The buttons stay until the player confirms. Only then does DataManager::GuestLogin call
// OnClickLoginButton, which hides them.
void TitleManager::OnClickGuestLogin() {
    Popup().Show2ButtonsNotice_YesNo("", TextOf("login_guest_login"), Bind(*this, &TitleManager::ConfirmGuestLogin));
}

void TitleManager::ConfirmGuestLogin() { Data().GuestLogin(); }

void TitleManager::OnClickLoginButton() {
    loginPanel->SetActive(false);
    ShowMessage(TextOf("login"));
}

// The first result comes from the automatic sign-in, so its failure is what makes the buttons
// appear for the first time. After a success, the data manager's loaded signal leads on to
// StartGame.
void TitleManager::LoginResult(bool result) {
    if (result) return Data().LoadTotalData();
    HideMessage();
    loginPanel->SetActive(true);
}

void TitleManager::ShowMessage(const std::string& message) {
    messageTMP->SetText(message);
    messageTMP->Owner().SetActive(true);
}

void TitleManager::HideMessage() { messageTMP->Owner().SetActive(false); }

void TitleManager::StartGame() {
    ShowMessage(TextOf("title_welcome"));
    StartRoutine("StartGame", StartGameCoro());
}

Routine TitleManager::StartGameCoro() {
    co_await WaitForSeconds(kStartDelay);
    SoundManager::Instance()->StopBgm();
    // The tutorial step gets its starting value before ChooseFirstScene reads it.
    if (!Prefs::HasKey(GameManager::kTutoStepKey)) Prefs::SetInt(GameManager::kTutoStepKey, 0);
    LoadingManager::LoadScene(ChooseFirstScene());
}

const char* TitleManager::ChooseFirstScene() const {
    const int curStage = Data().myPlayData.maxClearStage;
    Log::Debug("curStage {} introInt: {}", curStage, introInt);
    // This changes the preference but not introInt, so the test below still sees a first run. With
    // no cleared stage, a first run opens the intro, and a later one opens the puzzle for as long
    // as the tutorial step is 0.
    if (introInt == 0) Prefs::SetInt(kIntroKey, 1);

    if (curStage >= 0) return SceneName::kLobby;
    if (introInt == 0) return SceneName::kIntro;
    if (Prefs::GetInt(GameManager::kTutoStepKey) == 0) return SceneName::kPuzzle;
    // A new account on a device that has had the tutorial.
    Data().SaveStageClear(0);
    return SceneName::kLobby;
}

}  // namespace gridhold
