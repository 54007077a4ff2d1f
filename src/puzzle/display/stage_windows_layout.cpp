/*
 * Lays out the windows that open over the stage: start, pause and game over. Each is a column of
 * parts in a theme::Window, with buttons bound straight to methods of the stage's controller, so a
 * press is never handled here. The pause and game over windows are built along with the display,
 * while the start window needs the stage's row and is made separately.
 */
#include "engine/ui/ui.h"
#include "foundation/data/content.h"
#include "foundation/data/list_text.h"
#include "foundation/services/language_manager.h"
#include "foundation/widgets/widgets.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/display/stage_layout.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

constexpr float kNarrowWindow = 800;
constexpr float kPictureSize = 320;
const Vec2 kWideButton{560, 132};

ui::Node Fact(std::string icon, ui::Node words) {
    return ui::Row(theme::kSmallGap, theme::Icon(std::move(icon), 60), words)
        .Background("well:r=28")
        .Padding(18, 10, 26, 10);
}

// The boss that waits at the end, or else the land.
ui::Node StagePicture(const StageData& row) {
    // Of several bosses the last is shown: a list of 3 and then 7 gives the picture of 7. The
    // tests for an empty list must stay, since back() on an empty vector is undefined.
    const std::vector<int> bosses = SplitInts(row.bossID);
    const std::string picture = bosses.empty() ? Content().uiConfig.mapSprite[row.MapIndex()]
                                               : Content().monsterConfig.GetMonsterSprite(bosses.back());
    const Color glow = bosses.empty() ? theme::kGlow : theme::kDanger.Light();
    // The rays are 448 wide but the box claims only 320, so they spill 64 over each side without
    // pushing the rest of the column away.
    return ui::Box(theme::Rays(kPictureSize * 1.4f, glow.WithAlpha(0.6f)),
                   theme::Icon(picture, kPictureSize).With<theme::Bob>(8.0f, 2.4f))
        .Size(kPictureSize);
}

ui::Node LobbyButton(PuzzleManager& stage) {
    return theme::Button("icon_home", "stage_lobby", theme::kPlain, Bind(stage, &PuzzleManager::GoLobby))
        .Name("Lobby")
        .Size(kHalfButton);
}

// Called for two windows; retryBtns is a list, so it holds both buttons.
ui::Node RetryButton(PuzzleManager& stage, PuzzleUIManager& display) {
    return StageButton("stage_retry", Bind(stage, &PuzzleManager::Restart)).Name("Retry").Ref(display.retryBtns);
}

}  // namespace

ui::Node StageButton(std::string key, Action action) {
    return theme::PriceButton(std::move(key), ItemId::kEnergy, CONSTANTS::startEnergyPrice, theme::kPrimary,
                              std::move(action))
        .Size(kHalfButton);
}

ui::Node StartWindow(PuzzleManager& stage, const StageData& row) {
    // Copied, and captured by value below, because the phrase is composed again when the language
    // changes, and `row` may be gone by then.
    const std::string waves = std::to_string(row.totalWave);
    ui::Node facts = ui::Row(
        theme::kSmallGap,
        Fact(Content().uiConfig.attIcon[row.mapAtt],
             theme::Caption(fmt::format("att_{}", row.mapAtt), theme::kValueSize)),
        Fact("icon_flag",
             theme::Phrase([waves] { return LanguageManager::GetString("stage_waves", {waves}); }, theme::kValueSize)));
    if (!row.bossID.empty()) facts.Add(Fact("icon_boss", theme::Caption("stage_boss", theme::kValueSize)));

    ui::Node content =
        ui::Column(theme::kGap, StagePicture(row), theme::Title(row.mapNameID, 60).StretchX().Height(72).NoWrap(),
                   facts, ui::Space(4),
                   theme::Button("icon_battle", "stage_begin", theme::kAdd, Bind(stage, &PuzzleManager::ClickStart))
                       .Name("Start")
                       .Size(kWideButton)
                       .With<theme::Pulse>(0.02f, 1.2f));
    // The window is made without a title key, since the label is no key to translate. Once it is
    // built, the first text found inside gets the label, so the title must come before the texts
    // of the content.
    std::string title = StageLabel(row.stage);
    return theme::Window({.width = kNarrowWindow + 40}, content).Do([title](Object& window) {
        theme::SetPhrase(*window.GetInChildren<ui::Text>(), [title] { return title; });
    });
}

// Closing the window and pressing Resume run the same action, so the window cannot be closed with
// the game left paused. Resume is as wide as the two buttons below it with their gap.
ui::Node PauseWindow(PuzzleManager& stage, PuzzleUIManager& display) {
    const Action resume = Bind(stage, &PuzzleManager::CancelPause);
    return theme::Window({.title = "stage_pause", .onClose = resume, .width = kNarrowWindow, .tone = theme::kAction},
                         ui::Column(theme::kGap, ui::Space(4),
                                    theme::Button("icon_play", "stage_resume", theme::kAdd, resume)
                                        .Name("Resume")
                                        .Size(kHalfButton.x * 2 + theme::kGap, kHalfButton.y),
                                    ui::Row(theme::kGap, LobbyButton(stage), RetryButton(stage, display))));
}

// There is no close action: the ways out are the lobby and another try.
ui::Node GameOverWindow(PuzzleManager& stage, PuzzleUIManager& display) {
    ui::Node heart = ui::Box(theme::Glow(420, theme::kDanger.Base().WithAlpha(0.5f)),
                             theme::Icon("icon_heart_broken", 230).With<theme::Rock>(5.0f, 2.6f))
                         .Size(250);
    return theme::Window(
        {.title = "stage_over", .width = kNarrowWindow, .tone = theme::kDanger},
        ui::Column(theme::kGap, heart,
                   theme::Caption("", theme::kHeadingSize).StretchX().Height(64).Ref(display.gameOverReasonTMP),
                   theme::Note("stage_over_hint", theme::kValueSize).StretchX().Height(92),
                   ui::Row(theme::kGap, LobbyButton(stage), RetryButton(stage, display))));
}

}  // namespace gridhold
