// The settings window: volumes, language and the account.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace ui

class SettingHandler : public Component {
public:
    static ui::Node Layout(SettingHandler& settings);

    void OnChangedKoreanToggle(bool isOn);
    void OnClickCloseSettingUI() { Owner().SetActive(false); }
    void OnClickLinkButton();
    void OnClickLogOutButton();
    void OnClickDeleteAccountButton();

private:
    void OnCreate() override;
    // However the window goes, also with the scene or the whole game, the volumes are stored.
    void OnDisable() override;
    void OnFinishedSetLanguage();
    void OnLinkResult(bool linked);

    ui::Text* idTMP = nullptr;
    ui::Slider* bgmSlider = nullptr;
    ui::Slider* sfxSlider = nullptr;
    ui::Toggle* toggleKorean = nullptr;
    ui::Button* googleLoginButton = nullptr;
    ui::Button* logoutButton = nullptr;
    ui::Text* accountKind = nullptr;
    std::string loginType;
};

}  // namespace gridhold
