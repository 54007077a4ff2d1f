/*
 * Offers the local profiles as a list of buttons and hands the choice to LocalSignIn. A profile
 * button passes its entry of kProfiles, while the cancel button and the back key pass nullopt. One
 * index links a profile's name, portrait and tone.
 */
#include "app/sheets/sheet.h"
#include "foundation/widgets/widgets.h"
#include "platform/signin/local_sign_in.h"

namespace gridhold {
namespace {

// The size follows kProfiles, so a profile added there needs a portrait here: an entry left out
// would be a null pointer.
constexpr std::array<const char*, LocalSignIn::kProfiles.size()> kAvatars{"portrait:fox1", "portrait:frog2",
                                                                          "portrait:rabbit1"};

ui::Node ProfileButton(std::size_t index, Action choose) {
    // The profile's entry is part of the text key, so a new profile also needs a text under that
    // key.
    const std::string nameKey = std::string("profile_") + LocalSignIn::kProfiles[index];
    const ui::Node avatar = theme::Icon(theme::Painted("disc_button", theme::kAttributeTones[index]), 128)
                                .Add(theme::Icon(kAvatars[index], 132).At(0, 12));
    const ui::Node texts =
        ui::Column(0, SheetText(theme::Caption(nameKey, theme::kHeadingSize), 62).Align(ui::kLeft),
                   SheetText(theme::Caption("profile_local", theme::kSmallSize), 40).Align(ui::kLeft));
    const ui::Node row =
        ui::Row(32, avatar, ui::Node(texts).StretchX(), theme::Icon("icon_right", 52).Tint(theme::kPlain.Light()));
    return theme::ButtonOf(ui::Node(row).Stretch(12, 0, 12, 0), theme::kPaper, std::move(choose))
        .StretchX()
        .Height(176)
        .Name("Profile");
}

}  // namespace

void ShowSignInSheet(LocalSignIn& signIn) {
    const auto content = [&](Sheet& sheet) {
        ui::Nodes rows{SheetText(theme::Caption("sign_in_note", theme::kValueSize), 100)};
        for (std::size_t i = 0; i < LocalSignIn::kProfiles.size(); ++i) {
            // The index is captured by value because the answer runs long after the loop has
            // ended.
            rows.push_back(ProfileButton(i, sheet.Answer([&signIn, i] { signIn.Choose(LocalSignIn::kProfiles[i]); })));
        }
        rows.push_back(theme::Button("cancle", theme::kPlain, sheet.Cancel()).Name("SignInCancel"));
        return BottomSheet("app_icon", "sign_in_title", rows);
    };
    Sheet::Show(
        "SignInSheet", [&signIn] { signIn.Choose(std::nullopt); }, content);
}

}  // namespace gridhold
