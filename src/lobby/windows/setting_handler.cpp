/*
 * Fills the settings window from the data, language and sound managers, then passes the player's
 * changes back to them. OnCreate runs first: it shows the current values and only then connects
 * the change signals. Volume changes go straight to SoundManager and are saved in OnDisable.
 * Language and account changes finish in callbacks, OnFinishedSetLanguage and OnLinkResult.
 */
#include "lobby/windows/setting_handler.h"

#include "engine/core/log.h"
#include "foundation/flow/google_login.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/services/apply_language.h"
#include "foundation/services/popup_manager.h"
#include "foundation/services/sound_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/widgets/widgets.h"
#include "lobby/shell/lobby_ui_manager.h"

namespace gridhold {
namespace {

// These are the words that the back end gives as "row/subscriptionType", so they have to stay
// equal to its spelling.
constexpr std::string_view kGuest = "customSignUp";
constexpr std::string_view kLinked = "google";

}  // namespace

void SettingHandler::OnCreate() {
    const DataManager& store = *DataManager::Instance();
    loginType = store.loginType;
    idTMP->SetText(store.userID);
    theme::SetKey(*accountKind, loginType == kGuest ? "account_guest" : "account_linked");
    googleLoginButton->Owner().SetActive(loginType == kGuest);

    // Set silently, so that showing the current language does not count as a choice by the player
    // and play a click.
    toggleKorean->SetOnSilently(LanguageManager::IsKorean());
    Log::Debug("settingLanguage{}", LanguageManager::IsKorean() ? "Korean" : "English");
    Log::Debug("toggleKorean.isOn{}", LanguageManager::IsKorean() ? "True" : "False");
    toggleKorean->onValueChanged.Connect(*this, Bind(*this, &SettingHandler::OnChangedKoreanToggle));

    SoundManager& sound = *SoundManager::Instance();
    bgmSlider->SetValueSilently(sound.bgmVolume);
    sfxSlider->SetValueSilently(sound.sfxVolume);
    bgmSlider->onValueChanged.Connect(Bind(sound, &SoundManager::ChangeBgmVolume));
    sfxSlider->onValueChanged.Connect(Bind(sound, &SoundManager::ChangeSfxVolume));
}

void SettingHandler::OnDisable() {
    // This also runs while the whole game closes, when the manager may be gone, hence the null
    // test.
    if (const SoundManager* sound = SoundManager::Instance()) sound->SaveVolume();
}

void SettingHandler::OnChangedKoreanToggle(bool isOn) {
    theme::PlayClick();
    const Language language = isOn ? Language::Korean : Language::English;
    // Choosing the language already in use ends here, with the click but without loading anything.
    if (language == LanguageManager::AppLanguage()) return;
    LanguageManager::Instance()->SetLanguage(language, Bind(*this, &SettingHandler::OnFinishedSetLanguage));
}

void SettingHandler::OnFinishedSetLanguage() { LobbyUIManager::Instance()->lobbyApplyLanguage->SetLanguage(); }

void SettingHandler::OnClickLinkButton() {
    // Both buttons stay locked until OnLinkResult, so neither a second link nor a log-out can
    // start in between.
    googleLoginButton->SetInteractable(false);
    logoutButton->SetInteractable(false);
    DataManager::Instance()->googleLogin->ChangeCustomToGoogle(Bind(*this, &SettingHandler::OnLinkResult));
}

void SettingHandler::OnLinkResult(bool linked) {
    logoutButton->SetInteractable(true);
    // After a failure the button can be pressed again. After a success it is hidden, and the title
    // scene is loaded.
    googleLoginButton->SetInteractable(!linked);
    googleLoginButton->Owner().SetActive(!linked);
    if (linked) LoadingManager::LoadScene(SceneName::kTitle);
}

void SettingHandler::OnClickLogOutButton() {
    // With any other login type the button does nothing. The popup receives LogOut as its action,
    // and a guest reads a different warning from a linked player.
    if (loginType != kGuest && loginType != kLinked) return;
    PopupManager::Instance()->Show2ButtonsNotice_YesNo(
        LanguageManager::GetString("logout_button"),
        LanguageManager::GetString(loginType == kGuest ? "login_guest_logout" : "login_social_logout"),
        Bind(*DataManager::Instance(), &DataManager::LogOut));
}

void SettingHandler::OnClickDeleteAccountButton() {
    PopupManager::Instance()->Show2ButtonsNotice_Custom(
        LanguageManager::GetString("delete_id"), LanguageManager::GetString("notice_delete_id"),
        LanguageManager::GetString("delete_id"), LanguageManager::GetString("cancle"),
        Bind(*DataManager::Instance(), &DataManager::DeleteAccount));
}

}  // namespace gridhold
