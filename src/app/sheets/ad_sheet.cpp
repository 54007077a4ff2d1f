/*
 * Shows the make-believe advertisement and counts down its time. The network keeps the clock:
 * Countdown reads it on every update, while a tap on the poster and the closing of the sheet are
 * passed back to the network. ShowAdSheet nests two layout callbacks so that AdLayout has both the
 * Countdown, whose pointers it fills, and the Sheet, which makes the action for the close button.
 */
#include "app/sheets/sheet.h"
#include "foundation/services/language_manager.h"
#include "foundation/widgets/widgets.h"
#include "platform/ads/local_ad_network.h"

namespace gridhold {
namespace {

// AdLayout sets the three public pointers through Ref. They must be set before OnCreate, which
// already uses them.
class Countdown : public Component {
public:
    Countdown(const LocalAdNetwork* network, AdFormat format) : network_(*network), format_(format) {}

    ui::Slider* bar = nullptr;
    ui::Text* status = nullptr;
    ui::Image* closeFace = nullptr;

private:
    void OnCreate() override { OnUpdate(); }

    void OnUpdate() override {
        // The share that has passed: with 2 of 5 seconds left, 1 - 2 / 5 fills the bar to 0.6.
        bar->SetValue(static_cast<float>(1 - network_.SecondsLeft() / network_.Seconds()));
        // Rounded up, so 4.2 seconds show as 5 and the count reaches 0 only when no time is left.
        const int seconds = static_cast<int>(std::ceil(network_.SecondsLeft()));
        // The text changes only with the whole second. The start value of -1 lets the first call
        // through, and the steps for 0 run once when the count gets there, so the pulse is not
        // added again on each update.
        if (std::exchange(shownSeconds_, seconds) == seconds) return;

        const std::string key = format_ == AdFormat::Rewarded ? "ad_reward" : "ad_break";
        if (seconds > 0) return status->SetText(LanguageManager::GetString(key + "_in", {std::to_string(seconds)}));
        status->SetText(LanguageManager::GetString(key + "_over"));
        closeFace->SetPicture(theme::Painted("disc_button", theme::kAdd));
        closeFace->Owner().Add<theme::Pulse>(0.06f, 0.8f);
    }

    const LocalAdNetwork& network_;
    AdFormat format_;
    int shownSeconds_ = -1;
};

// A make-believe commercial, for a drink that nobody sells.
ui::Node Commercial() {
    return ui::Picture("ad_poster")
        .Size(920, 1120)
        .Add(theme::Rays(880).At(0, -40), theme::Title("ad_headline", 104).Size(820, 140).NoWrap().At(0, 430).Rotate(3),
             theme::FloorShadow(460).At(0, -350),
             theme::Icon("ad_soda", 1).Size(380, 620).At(0, -20).With<theme::Rock>(4.0f, 2.0f),
             theme::Icon("portrait:slime2", 330).At(-270, -250).With<theme::Bob>(22.0f, 0.7f),
             theme::Icon("portrait:puffer1", 300).At(280, -230).With<theme::Bob>(22.0f, 0.7f, 0.5f),
             theme::Sparkles({760, 700}, 8),
             theme::Ribbon(theme::Caption("ad_slogan", theme::kButtonTextSize), theme::kDanger).Width(820).At(0, -460));
}

// The close button has its action from the start. The end of the count changes only its look.
ui::Node AdLayout(Countdown& countdown, LocalAdNetwork& network, Sheet& sheet) {
    return theme::Page().Add(
        ui::Row(theme::kGap, theme::Icon("icon_ad", 88), theme::Caption("ad_title", theme::kHeadingSize), StandInTag())
            .Anchor(ui::kTopLeft)
            .At(56, -56),
        theme::RoundButton("icon_close", theme::kPlain, sheet.Cancel(), 112)
            .Name("AdClose")
            .Anchor(ui::kTopRight)
            .At(-48, -44)
            .Ref(countdown.closeFace),
        Commercial().At(0, 170).Name("AdContent").OnClick([&network] { network.Click(); }).NoFeedback(),
        ui::Label("", theme::kHeadingSize).Size(960, 70).At(0, -510).Ref(countdown.status),
        theme::Bar(theme::kAdd, {860, 56}).At(0, -600).Ref(countdown.bar),
        theme::Note("ad_note", theme::kValueSize).Size(940, 110).Anchor(ui::kBottom).At(0, 120));
}

}  // namespace

void ShowAdSheet(LocalAdNetwork& network, AdFormat format) {
    // These layouts capture the parameters by reference, so they must run before ShowAdSheet
    // returns. The actions that stay with the sheet refer to the network, which must outlive it.
    const auto content = [&](Sheet& sheet) {
        const auto layout = [&](Countdown& countdown) { return AdLayout(countdown, network, sheet); };
        return ui::Widget<Countdown>(layout, &network, format);
    };
    Sheet::Show(
        "AdSheet", [&network] { network.Close(); }, content);
}

}  // namespace gridhold
