// Where the app starts, and returns after a logout: it waits for the network, checks the version, signs the player in,
// has the rows loaded and opens the first scene.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace gridhold {

namespace ui {
class Text;
}

class TitleManager : public Single<TitleManager> {
public:
    enum class VERSIONSTATE { NONE, READY, CHECK, UPDATE, CHOICE, OK };

    // The preference that is 1 once this device has chosen a first scene.
    static constexpr const char* kIntroKey = "isIntro";

    // Three digits for each of the first three parts: 1.10 is 1010000. Nothing for what is no version.
    static std::optional<int> VersionStringToInt(std::string_view ver);

    void OnClickGuestLogin();
    // A sign-in of the player's choice has begun.
    void OnClickLoginButton();
    void LoginResult(bool result);
    void StartGame();

    void ShowMessage(const std::string& message);
    void HideMessage();

    VERSIONSTATE versionState = VERSIONSTATE::NONE;
    bool canVerCheck = false;

    Object* loginPanel = nullptr;
    ui::Text* versionTMP = nullptr;
    ui::Text* messageTMP = nullptr;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine CheckNetworkCoro();
    void AdvanceVersionState();
    VERSIONSTATE CheckVersion();
    void AskToUpdate(const char* noticeKey, const char* refusalKey, void (TitleManager::*onRefusal)());
    void TryLogin();
    void ConfirmGuestLogin();
    Routine StartGameCoro();
    const char* ChooseFirstScene() const;
    void Quit();
    void GoToUpdate();

    bool isNetworkOK = false;
    bool canTryLogin = true;
    int introInt = 0;
    std::string myVerString;
};

}  // namespace gridhold
