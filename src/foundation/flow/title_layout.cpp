/*
 * Composes the title screen from staging's pieces and the shared widgets. The backdrop is listed
 * from the farthest layer to the nearest and takes no touches, and the logo, the sign-in buttons,
 * the message and the version follow it. The layout keeps no state: it hands the panel and the two
 * texts to TitleManager's pointers, through which the title later shows, hides and fills them.
 */
#include "foundation/flow/title_layout.h"

#include "engine/tween/tween.h"
#include "foundation/flow/google_login.h"
#include "foundation/flow/logo.h"
#include "foundation/flow/staging.h"
#include "foundation/flow/title_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

using namespace staging;

constexpr Vec2 kLoginButtonSize{680, 124};
constexpr float kWallBlock = 104;
// The peaks, hills, woods and meadow are placed relative to this, so they move together. The
// meadow's top edge comes to -230 and the woods reach down to -300, an overlap of 70 that leaves
// no gap between them.
constexpr float kHorizon = -190;

// A shot that leaves the wall, bursts on a besieger, and does so again.
ui::Node Volley(int attNum, Vec2 from, Vec2 to, float delay) {
    // One round lasts 0.4 + 0.16 + 0.16 + 1.5 = 2.22 seconds whatever the delay, because the
    // closing pause is shortened by the delay. The volleys therefore keep their offsets for ever.
    // A delay must not exceed kRest.
    constexpr float kFlight = 0.4f;
    constexpr float kBurst = 0.16f;
    constexpr float kRest = 1.5f;
    const auto loop = [=](Object& volley) {
        // The children are found by their order in the box below: the shot first, then the burst.
        // Both start at a scale of 0 and so are unseen during the delay.
        Object& shot = volley.Child(0);
        Object& burst = volley.Child(1);
        tween::Sequence(volley)
            .AppendInterval(delay)
            .Append(tween::AnchoredMove(shot, to, kFlight).SetEase(Ease::InSine))
            .Join(tween::Scale(shot, 1, kFlight))
            .Append(tween::Scale(burst, 1, kBurst).SetEase(Ease::OutBack))
            .Join(tween::Scale(shot, 0, kBurst / 2))
            .Append(tween::Scale(burst, 0, kBurst))
            .AppendInterval(kRest - delay)
            .SetLoops(kForever);
    };
    // The comet is turned to face its target. From (-360, -210) to (-130, 0) the way is (230,
    // 210), an angle of about 42 degrees.
    const Vec2 way = to - from;
    return ui::Box(Comet(attNum, 120, glm::degrees(std::atan2(way.y, way.x))).At(from).Scale(0),
                   theme::Icon(theme::Painted("fx_burst", theme::kAttributeTones[attNum]), 170).At(to).Scale(0))
        .Do(loop);
}

ui::Node Distance() {
    return ui::Box(Drawing("sky", 1, 1).Stretch(0, 0, 0, 700),
                   theme::Rays(850, kWhite.WithAlpha(0.55f)).Scale(2).At(0, 480), Clouds(16).At(0, 980),
                   Drawing("peaks", 1084, 400).At(0, kHorizon + 250), Drawing("hills", 1084, 300).At(0, kHorizon + 40),
                   Drawing("woods", 1084, 220).At(0, kHorizon));
}

ui::Node Besiegers() {
    return ui::Box(theme::Glow(900, theme::kDanger.Light().WithAlpha(0.7f)).At(0, -40),
                   Actor({"phantom2", 290, kHalfRight, "Idle", kMedium}).At(-350, 20).With<theme::Bob>(16.0f, 2.6f),
                   Actor({"bat2", 320, kHalfLeft, "Idle", kMedium}).At(350, 20).With<theme::Bob>(20.0f, 1.7f),
                   Actor({"dragon3", 860, kFront, "Idle", kLarge}).At(0, -320));
}

// The blocks form a full lower row of eight, 832 wide, and an upper row with a gap of four in its
// middle, through which the dragon behind is seen. The box has no size, so its parts are placed
// from its centre.
ui::Node Wall() {
    return ui::Box(theme::FloorShadow(1200).Height(130).At(0, -112), Blocks("00....22/01133324", kWallBlock),
                   Drawing("watchtower", 200, 470).At(-490, 110), Drawing("watchtower", 200, 470).At(490, 110))
        .Size(0)
        .At(0, -250);
}

// The bee and the slime have separate shadows instead of using Standing, so that the shadow stays
// on the ground while its actor bobs or leaps.
ui::Node Defenders() {
    return ui::Box(Standing({"wolf1", 290, kHalfRight}).At(-400, -540),
                   Standing({"fox1", 290, kHalfLeft}).At(390, -540), theme::FloorShadow(150).At(210, -560),
                   Actor({"bee1", 260, kHalfLeft}).At(210, -545).With<theme::Bob>(14.0f, 1.1f),
                   theme::FloorShadow(170).At(-215, -565),
                   Actor({"slime1", 250, kHalfRight}).At(-215, -565).With<Hop>(60.0f, 1.9f, 0.0f, 0.26f),
                   Standing({"penguin2", 310}).At(0, -595));
}

ui::Node Foreground() {
    return ui::Box(
        Drawing("fade", 1, 420).StretchX().Anchor(ui::kBottom).Scale(1, -1).Tint(theme::kInk.WithAlpha(0.6f)),
        ui::Box(Prop("bush", 400).At(-500, -50), Prop("toadstool", 130).At(-400, -10), Prop("bush", 400).At(510, -30))
            .Size(0)
            .Anchor(ui::kBottom));
}

ui::Node Backdrop() {
    return ui::Box(Distance(), Grounded(Drawing("meadow", 1084, 1100)).At(0, kHorizon - 590), Besiegers(),
                   Volley(0, {-360, -210}, {-130, 0}, 0.1f), Volley(2, {360, -210}, {150, 20}, 0.8f),
                   Volley(1, {-160, -300}, {-320, 110}, 1.3f), Volley(3, {50, -300}, {330, 120}, 0.45f), Wall(),
                   Defenders(), Foreground())
        .Untouchable();
}

ui::Node LoginPanel(TitleManager& title) {
    // The data manager and its Google login are looked up when the button is pressed, not when the
    // layout is built. The guest button goes through the title instead, which asks for
    // confirmation first.
    const auto google = [] { DataManager::Instance()->googleLogin->GPGSLogin(); };
    const Action guest = Bind(title, &TitleManager::OnClickGuestLogin);
    return ui::Column(
        20, theme::Button("icon_play", "login_guest", theme::kPrimary, guest).Size(kLoginButtonSize).Name("GuestLogin"),
        theme::Button("icon_user", "login_google", theme::kAction, google).Size(kLoginButtonSize).Name("GoogleLogin"));
}

// Shown and hidden with its text.
ui::Node Message() {
    ui::Node label = ui::Label("", theme::kHeadingSize).Size(800, 70);
    for (int attNum = 0; attNum < std::ssize(theme::kAttributeTones); ++attNum) {
        const float place = static_cast<float>(attNum);
        // The row is centred on index 2, so it is even for five tones. Each block's phase is 0.1
        // behind that of the block to its left, which with a period of one second makes the hops
        // run from left to right.
        label.Add(Block(attNum, 56).At((place - 2) * 76, 88).With<Hop>(36.0f, 1.0f, 1 - place * 0.1f, 0.4f));
    }
    return label;
}

}  // namespace

// The panel starts hidden because TitleManager shows it only when a sign-in has failed. The
// pointers have to be set before its OnStart, which writes the version and the first message
// through them.
ui::Node TitleLayout(TitleManager& title) {
    return ui::Screen(
        theme::kScreenLayer, Backdrop(), Logo().Scale(0.82f).At(0, 578),
        LoginPanel(title).Name("LoginPanel").Anchor(ui::kBottom).At(0, 56).Hidden().Ref(title.loginPanel),
        Message().Name("Message").Anchor(ui::kBottom).At(0, 100).Ref(title.messageTMP),
        ui::Label("", theme::kSmallSize).Anchor(ui::kBottomRight).At(-theme::kMargin, 16).Ref(title.versionTMP));
}

}  // namespace gridhold
