/*
 * Describes the result panel as a tree of nodes and, through Ref, gives GameClearUIHandler its
 * pointers to the elements it drives. ResultLayout joins the parts over a dimmed screen: the
 * shine, the confetti, the sheet with its rows, the emblem and the level-up panel. What the
 * handler reveals later starts hidden, namely the reward rows, the buttons, the level-up panel and
 * its Continue button. PuzzleManager must exist before this is built, since two buttons bind to
 * it.
 */
#include "engine/ui/ui.h"
#include "foundation/widgets/widgets.h"
#include "puzzle/display/stage_layout.h"
#include "puzzle/result/confetti.h"
#include "puzzle/result/game_clear_ui_handler.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

// The sheet hangs from the emblem, and grows downward as its rows arrive.
constexpr float kSheetTop = 430;
// Equal to the tile size that GameClearUIHandler passes to AddItemSlot; change the two together.
constexpr float kTilesHeight = 150;

// Layers a glow and rays of one tone, both translucent and additive. The box has no size, so At
// places the centre of the light.
ui::Node Shine(float size, theme::Tone tone) {
    return ui::Box(theme::Glow(size, tone.Base().WithAlpha(0.7f)).Additive(),
                   theme::Rays(size, tone.Base().WithAlpha(0.6f)).Additive())
        .Size(0);
}

ui::Node Emblem(GameClearUIHandler& result) {
    // The two stars mirror each other in x and tilt, while the phase of 0.5 keeps them from
    // pulsing in step.
    const auto star = [](float x, float degrees, float phase) -> ui::Node {
        return theme::Icon("icon_star", 150).At(x, 140).Rotate(degrees).With<theme::Pulse>(0.06f, 1.4f, phase);
    };
    return ui::Box(star(-215, 18, 0), star(215, -18, 0.5f),
                   theme::Icon("icon_trophy", 300).At(0, 205).With<theme::Bob>(7.0f, 2.2f),
                   theme::Ribbon(theme::Title("result_clear", theme::kTitleSize)).Size(860, 168),
                   theme::Sparkles({760, 420}, 9).At(0, 150))
        .Size(0)
        .At(0, kSheetTop)
        .Untouchable()
        .Ref(result.clearIconTrf);
}

// The labels start empty: ShowExp fills the level and the bar's text, SetUserLevelCoro the gain.
// The whole box is expSection, so a practice run hides it in one call.
ui::Node Experience(GameClearUIHandler& result) {
    ui::Node level =
        theme::Icon("icon_star:8fdcff,2488f5", 132)
            .Anchor(ui::kLeft, ui::kCenter)
            .At(-42, 4)
            .Add(ui::Label("", theme::kHeadingSize).Size(80, 60).NoWrap().At(0, -6).Ref(result.userLevelTMP));
    // The level star is a child of the bar, so its anchor is the bar's left end and it moves along
    // with the bar.
    ui::Node bar =
        theme::Bar(theme::kAction, {680, 64})
            .Name("Exp")
            .At(52, -22)
            .Ref(result.userExpSlider)
            .Add(ui::Label("", theme::kValueSize).Stretch(60, 0, 20, 0).NoWrap().Ref(result.userExpTMP), level);
    ui::Node gain = ui::Label("", theme::kBodySize).Tint(theme::kGoodText).Anchor(ui::kTopRight).At(-40, 0);
    return ui::Box(bar, gain.Ref(result.earnExpTMP)).Height(132).Ref(result.expSection);
}

// One titled row of rewards, whose key is both caption and node name. Two pointers are filled:
// section on the outer box, to show title and tiles together, and tiles on the inner row, to which
// the slots are added. ShowRewardRow reveals the section only when there are items.
ui::Node Rewards(GameClearUIHandler::RewardRow& row, const std::string& key, theme::Tone tone) {
    return ui::Box(theme::Tray().Stretch(0, 28, 0, 0),
                   theme::Tag(theme::Caption(key, theme::kValueSize), tone).Anchor(ui::kTop),
                   ui::Row(theme::kGap).Height(kTilesHeight).Anchor(ui::kBottom).At(0, 18).Ref(row.tiles))
        .Name(key)
        .Height(238)
        .Hidden()
        .Ref(row.section);
}

// The column appears as a whole at the end of the clear routine, whereas the advertisement button
// also has its own pointer, because it goes away alone once the bonus is granted. Its width is two
// half buttons plus the gap, which lines it up with the pair below.
ui::Node Buttons(GameClearUIHandler& result) {
    PuzzleManager& stage = *PuzzleManager::Instance();
    return ui::Column(
               theme::kGap,
               theme::Button("icon_ad", "result_double", theme::kMagic,
                             Bind(result, &GameClearUIHandler::OnClickClearAdsButton))
                   .Name("AdBonus")
                   .Size(kHalfButton.x * 2 + theme::kGap, 124)
                   .Ref(result.adButton),
               ui::Row(theme::kGap,
                       theme::Button("icon_home", "stage_lobby", theme::kPlain, Bind(stage, &PuzzleManager::GoLobby))
                           .Name("Lobby")
                           .Size(kHalfButton),
                       StageButton("result_next", Bind(stage, &PuzzleManager::LoadNextStage))
                           .Name("NextStage")
                           .Ref(result.nextStageButton)))
        .With<theme::PopIn>()
        .Hidden()
        .Ref(result.buttonSpace);
}

ui::Node Sheet(GameClearUIHandler& result) {
    // The experience box and the practice note are both visible as built; GameClearCoro hides one
    // of them before its first wait.
    return ui::Column(theme::kGap, Experience(result),
                      theme::Caption("result_practice", theme::kButtonTextSize)
                          .StretchX()
                          .Height(220)
                          .Ref(result.practiceNote),
                      Rewards(result.firstClearRow, "result_first_clear", theme::kPrimary),
                      Rewards(result.clearRow, "result_reward", theme::kAction),
                      Rewards(result.bonusRow, "result_bonus", theme::kMagic), Buttons(result))
        .Background("window_frame")
        .Width(theme::kWindowWidth)
        .Padding(theme::kWindowPadding, 112, theme::kWindowPadding, 62)
        .Anchor(ui::kCenter, ui::kTop)
        .Pivot(ui::kTop)
        .At(0, kSheetTop)
        .With<theme::PopIn>();
}

// A nearly opaque fill over the whole screen. The panel pointer is on the fill, so hiding it takes
// everything inside along and also ends the wait in LevelUpCoro. The reward row is empty until
// that routine adds tiles, and Continue is hidden until the new number has been shown.
ui::Node LevelUp(GameClearUIHandler& result) {
    ui::Node number =
        ui::Label("", 170).Name("NewLevel").Size(260, 200).NoWrap().At(0, -22).Ref(result.userNewlevelTMP);
    ui::Node content = ui::Box(
        Shine(1200, theme::kAction).At(0, 140), theme::Icon("icon_star:8fdcff,2488f5", 470).At(0, 140).Add(number),
        theme::Sparkles({800, 700}, 10).At(0, 140),
        theme::Ribbon(theme::Title("result_level_up", theme::kTitleSize), theme::kAdd).Size(780, 164).At(0, 500),
        ui::Row(theme::kGap).At(0, -230).Ref(result.levelUpRewardRectTrf),
        theme::Button("result_continue", theme::kAdd, Bind(result, &GameClearUIHandler::OnClickContinueButton))
            .Name("Continue")
            .At(0, -440)
            .With<theme::PopIn>()
            .Hidden()
            .Ref(result.continueBtn));
    return ui::Fill(theme::kDim.WithAlpha(0.96f))
        .Name("LevelUp")
        .Hidden()
        .Ref(result.levelUpPanel)
        .Add(content.With<theme::PopIn>());
}

}  // namespace

ui::Node ResultLayout(GameClearUIHandler& result) {
    // Puts the centre of the light at 580, 150 above the point from which sheet and emblem are
    // placed.
    return theme::Dim().Add(Shine(1300, theme::kPrimary).At(0, kSheetTop + 150), Confetti(), Sheet(result),
                            Emblem(result), LevelUp(result));
}

}  // namespace gridhold
