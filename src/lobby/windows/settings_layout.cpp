/*
 * Builds the node tree of the settings window: a section with the volume and language rows, one
 * with the account, and a row with the log-out and delete buttons. Ref() ties widgets to the
 * pointers of the SettingHandler, and Bind() ties the buttons to its methods. The tree holds no
 * player data; SettingHandler::OnCreate puts that in through those pointers, so each widget it
 * uses needs its Ref() here.
 */
#include "engine/core/application.h"
#include "foundation/widgets/widgets.h"
#include "lobby/windows/setting_handler.h"

namespace gridhold {

using namespace theme;

namespace {

// Shared by the sliders and the language switch, so that the controls of all three rows are
// equally wide.
constexpr float kControlWidth = 430;

ui::Node Section() { return TrayColumn(kSmallGap).Padding(28, 24, 34, 26); }

// The caption stretches over the width that the icon and the control leave, which keeps the
// controls in line whatever the length of the translated text.
ui::Node SettingRow(const char* icon, const char* key, ui::Node control) {
    return ui::Row(20, Icon(icon, 68), Caption(key).Stretch().NoWrap().Align(ui::kLeft), control)
        .StretchX()
        .Height(100);
}

// Each language is named in itself, so that a player who cannot read the other still finds the way back.
ui::Node LanguageSwitch(bool korean) {
    // The chosen side is a painted button with white text, the other a plain box with quiet text.
    // For korean = false, "English" is the painted one.
    const auto side = [](const char* name, bool chosen) -> ui::Node {
        const ui::Node label = ui::Label(name, kValueSize).At(0, 3).Tint(chosen ? kWhite : kQuietText);
        return chosen ? ui::Picture(Painted("button", kPrimary)).Stretch().Add(label) : ui::Box(label);
    };
    return ui::Row(0, side("English", !korean), side("한국어", korean)).Background("well").Size(kControlWidth, 88);
}

}  // namespace

ui::Node SettingHandler::Layout(SettingHandler& settings) {
    // The toggle's two faces are the same switch with a different side lit, both 430 by 88, so
    // nothing moves when it flips. On means Korean, as OnChangedKoreanToggle expects.
    const ui::Node sound = Section().Add(
        SettingRow("icon_music", "setting_music", Slider(kMagic, kControlWidth).Name("Music").Ref(settings.bgmSlider)),
        Divider(),
        SettingRow("icon_sound", "setting_effects",
                   Slider(kAction, kControlWidth).Name("Effects").Ref(settings.sfxSlider)),
        Divider(),
        SettingRow("icon_language", "setting_language",
                   ui::ToggleOf(ui::Box(LanguageSwitch(false)).Size(kControlWidth, 88), LanguageSwitch(true))
                       .Name("Language")
                       .NoFeedback()
                       .Ref(settings.toggleKorean)));

    // Both texts get their content in OnCreate: the account kind by a translation key, the ID as
    // plain text.
    const ui::Node who =
        ui::Row(kGap, Icon(Painted("tile", kAction), 132).Add(Icon("portrait:slime1", 124).At(0, 8)),
                ui::Column(10, Caption("", kBodySize).StretchX().Height(46).Align(ui::kLeft).Ref(settings.accountKind),
                           ui::Label("", 26)
                               .Name("AccountID")
                               .Tint(kPaleText)
                               .Outline(0)
                               .StretchX()
                               .Height(40)
                               .NoWrap()
                               .Align(ui::kLeft)
                               .Ref(settings.idTMP))
                    .StretchX());
    // The link button is built for every player, and OnCreate hides it unless the player is a
    // guest.
    const ui::Node account =
        Section().Add(ui::Node(who).StretchX().Height(150),
                      Button("icon_link", "link_account", kAction, Bind(settings, &SettingHandler::OnClickLinkButton))
                          .StretchX()
                          .Ref(settings.googleLoginButton));

    // The log-out button has a Ref() because the handler locks it while an account is being
    // linked.
    const ui::Node ways =
        ui::Row(kGap,
                Button("icon_exit", "logout_button", kPlain, Bind(settings, &SettingHandler::OnClickLogOutButton))
                    .StretchX()
                    .Ref(settings.logoutButton),
                Button("icon_trash", "delete_id", kDanger, Bind(settings, &SettingHandler::OnClickDeleteAccountButton))
                    .StretchX());

    // Closing only deactivates the window, and the handler's OnDisable then stores the volumes.
    return Window(
               {.title = "settings", .onClose = Bind(settings, &SettingHandler::OnClickCloseSettingUI)},
               ui::Column(kGap, sound, account, ui::Node(ways).StretchX(),
                          ui::Label("Gridhold " + Application::Version(), kTinySize + 2).Tint(kQuietText).Outline(0)))
        .Name("Settings");
}

}  // namespace gridhold
