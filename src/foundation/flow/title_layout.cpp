#include "foundation/flow/title_layout.h"

#include "engine/ui/text.h"
#include "foundation/flow/google_login.h"
#include "foundation/flow/title_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

constexpr Vec2 kLoginButtonSize{680, 132};

ui::Node LoginPanel(TitleManager& title) {
    const auto google = [] { DataManager::Instance()->googleLogin->GPGSLogin(); };
    return ui::Column(theme::kGap,
                      theme::Button("login_guest", theme::kPrimary, Bind(title, &TitleManager::OnClickGuestLogin))
                          .Size(kLoginButtonSize)
                          .Name("GuestLogin"),
                      theme::Button("login_google", theme::kAction, google).Size(kLoginButtonSize).Name("GoogleLogin"));
}

}  // namespace

ui::Node TitleLayout(TitleManager& title) {
    return ui::Screen(
        theme::kScreenLayer, theme::Page(),
        LoginPanel(title).Name("LoginPanel").Anchor(ui::kBottom).At(0, 110).Hidden().Ref(title.loginPanel),
        ui::Label("", theme::kHeadingSize).Anchor(ui::kBottom).At(0, 200).Ref(title.messageTMP),
        ui::Label("", theme::kSmallSize).Anchor(ui::kBottomRight).At(-30, 24).Ref(title.versionTMP));
}

}  // namespace gridhold
