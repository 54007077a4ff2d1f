/*
 * Builds the tree of nodes for the stage's display and binds the parts that change during play to
 * the display manager's fields through Ref, so the manager can later write texts and switch
 * objects without looking them up. Each helper returns one piece, and StageDisplayLayout puts them
 * together with the windows. The two hit point bars and the refresh button are built around a
 * component of their own, whose fields their builder fills.
 */
#include "puzzle/display/stage_layout.h"

#include "engine/ui/ui.h"
#include "foundation/widgets/widgets.h"
#include "puzzle/display/bar_readout.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/result/game_clear_ui_handler.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/puzzle_skill_manager.h"

namespace gridhold {
namespace {

constexpr int kDisplayLayer = 10;
// The margin by which a fill or trail stays inside its frame: the wave track of 206 by 34 leaves
// 194 by 22.
constexpr float kBarInset = 6;
// Between the arriving boss and the card of its mission.
const Vec2 kNarrationAnchor{0.5f, 0.625f};

// The star and its number hang on the right edge of the fill, so they go where that edge goes,
// while the goal hangs on the track and stays at its end. The number is a sibling of the icon, not
// its child, so switching off waveStarIcon leaves it in view.
ui::Node WaveTrack(PuzzleUIManager& display) {
    constexpr float kStarSize = 66;
    // The star goes at the last wave, and the number stays.
    ui::Node star = ui::Box(theme::Icon("icon_star", kStarSize).Ref(display.waveStarIcon),
                            ui::Label("", theme::kSmallSize).At(0, -3).Ref(display.sliderWaveTMP))
                        .Name("CurrentWave")
                        .Size(kStarSize)
                        .Anchor(ui::kRight, ui::kCenter);
    // Placed by its centre and moved 14 to the right, the 56 wide disc covers the last 14 of the
    // track and stands out by 42.
    ui::Node goal = theme::Icon(theme::Painted("disc_button", theme::kDanger), 56)
                        .Anchor(ui::kRight, ui::kCenter)
                        .At(14, 0)
                        .Add(ui::Label("", theme::kSmallSize).At(0, 2).Ref(display.sliderBossWaveTMP));
    ui::Node fill = ui::Picture(theme::Painted("bar_fill", theme::kAction)).Stretch(kBarInset).Add(star);
    return ui::BarOf(ui::Picture("well:r=14").Size(206, 34), fill)
        .Name("Waves")
        .Anchor(ui::kTopLeft)
        .At(48, -100)
        .Ref(display.waveSlider)
        .Add(goal);
}

// The first zero goes through the same method as later counts, so both are written alike.
ui::Node KillCount(PuzzleUIManager& display) {
    return theme::Pill("icon_skull", 130)
        .Name("Kills")
        .Scale(0.86f)
        .Anchor(ui::kTopRight)
        .At(-131, -92)
        .Ref(display.dieMonCntTMP)
        .Do([&display](Object&) { display.UpdateDieMonsterTMP(0); });
}

// Serves both the boss and the player. Add puts the trail after the fill that theme::Bar has
// already made, and there it would cover the fill, so the Do step moves it to the back once the
// nodes exist. The icon is 1.7 times as high as the bar: 88.4 for a height of 52.
ui::Node HitPointBar(BarReadout& readout, theme::Tone tone, Vec2 size, const char* icon) {
    ui::Node trail = ui::Picture("bar_trail").Stretch(kBarInset).Ref(readout.trail);
    return theme::Bar(tone, size)
        .Ref(readout.slider)
        .Add(trail, theme::Icon(icon, size.y * 1.7f).Anchor(ui::kLeft, ui::kCenter).At(-4, 2).Ref(readout.icon))
        .Do([&readout](Object&) { readout.trail->Owner().SetSiblingIndex(0); });
}

// The caption is a child of the bar, so it shows and hides with it.
ui::Node BossBar(BarReadout& readout) {
    return HitPointBar(readout, theme::kDanger, {326, 52}, "icon_boss")
        .Name("BossHp")
        .Anchor(ui::kTop)
        .At(-12, -30)
        .Hidden()
        .Add(theme::Caption("stage_boss", theme::kSmallSize).Anchor(ui::kLeft).At(48, 0));
}

// The heart is 105.4 wide around a point 4 left of the bar, so it reaches 48.7 into it; the
// figures start at 60 to stay clear of it.
ui::Node PlayerBar(BarReadout& readout) {
    return HitPointBar(readout, theme::kAdd, {684, 62}, "icon_heart")
        .Name("PlayerHp")
        .Anchor(ui::kBottomLeft)
        .At(76, 38)
        .Add(ui::Label("", theme::kValueSize + 2).Stretch(60, 0, 20, 0).NoWrap().Ref(readout.figures));
}

// The price has a fixed width, so the icons beside it keep their places when the number of digits
// changes.
ui::Node RefreshButton(PuzzleSkillManager& skill) {
    ui::Node price = ui::Label("", theme::kButtonTextSize).Size(104, 56).NoWrap().Ref(skill.refreshCostTMP);
    ui::Node face = ui::Row(4, theme::Icon("icon_refresh", 60), ui::Space(6), theme::Icon("icon_coin", 44), price);
    return theme::ButtonOf(face, theme::kAction, Bind(skill, &PuzzleSkillManager::OnClickRefreshButton))
        .Name("Refresh")
        .Size(270, 106)
        .Anchor(ui::kBottomRight)
        .At(-22, 16);
}

ui::Node BonusBadge(PuzzleUIManager& display) {
    return ui::Picture(theme::Painted("button", theme::kPrimary, "r=26,lip=7"))
        .Name("LineBonus")
        .Size(172, 72)
        .Anchor(ui::kRight)
        .At(-22, 480)
        .Hidden()
        .Ref(display.matchBuffRectTrf)
        .Add(ui::Label("", theme::kButtonTextSize).Stretch(30, 0, 10, 6).NoWrap().Ref(display.matchBuffTMP),
             theme::Icon("icon_sword", 76).Anchor(ui::kLeft, ui::kCenter).At(-4, 4));
}

// Nothing here takes touches, which is why the pause button is built outside this group. The wave
// track and the kill count share a box so that one switch, waveCounters, hides both. The gold icon
// is found by its name, "Icon", after the pill is built, so that name must stay as it is in
// theme::Pill.
ui::Node Counters(PuzzleUIManager& display) {
    return ui::Box(ui::Picture("fade")
                       .Tint(theme::kInk.WithAlpha(0.55f))
                       .StretchX()
                       .Height(PuzzleUIManager::kTopBarHeight)
                       .Anchor(ui::kTop),
                   ui::Label("", 52)
                       .Name("Stage")
                       .Size(290, 64)
                       .NoWrap()
                       .Align(ui::kLeft)
                       .Anchor(ui::kTopLeft)
                       .At(22, -16)
                       .Ref(display.stageTMP),
                   ui::Box(WaveTrack(display), KillCount(display)).Ref(display.waveCounters),
                   ui::Widget<BarReadout>(BossBar).Ref(display.bossHpSlider),
                   theme::Pill("icon_coin", 204)
                       .Name("Gold")
                       .Anchor(ui::kTopRight)
                       .At(-140, -24)
                       .Ref(display.userGoldTMP)
                       .Do([&display](Object& pill) { display.goldImgTrf = pill.Find("Icon"); }),
                   BonusBadge(display), ui::Widget<BarReadout>(PlayerBar).Ref(display.userHpSlider))
        .Untouchable();
}

// The banner's centre lies on the top edge, so 75 of its 150 units of height are above it until
// the banner is moved.
ui::Node WaveBanner(PuzzleUIManager& display) {
    ui::Node words = ui::Label("", 92).Gradient(kWhite, theme::kCreamText).Ref(display.waveTMP);
    return ui::Picture("stage_band")
        .Name("WaveBanner")
        .Size(900, 150)
        .Anchor(ui::kTop, ui::kCenter)
        .Hidden()
        .Ref(display.waveRect)
        .Add(ui::Row(theme::kGap, theme::Icon("icon_battle", 104), words));
}

ui::Node NarrationBanner(PuzzleUIManager& display) {
    return ui::Picture("stage_band:6a1040,ff8a9a")
        .Name("Narration")
        .Size(1000, 170)
        .Anchor(kNarrationAnchor, ui::kCenter)
        .Hidden()
        .Ref(display.puzzleNarRect)
        .Add(theme::Caption("", theme::kHeadingSize).Stretch(110, 18, 110, 18).Ref(display.puzzleNarTMP));
}

// The countdown is a child with a hidden state of its own: the warning can show without figures,
// but the figures need both objects switched on.
ui::Node Warning(PuzzleUIManager& display) {
    return ui::Fill(kTransparent)
        .Name("Warning")
        .Hidden()
        .Ref(display.warningPanel)
        .Add(ui::Label("", 340)
                 .Name("Countdown")
                 .Gradient(kWhite, theme::kDanger.Light())
                 .Outline(18)
                 .At(0, -150)
                 .Hidden()
                 .Ref(display.countdownTMP));
}

}  // namespace

std::string StageLabel(int stage) { return "STAGE " + std::to_string(stage); }

// The order of the children is the order of drawing: missions cover the counters, banners cover
// the missions, and the windows have a sorting layer of their own. The closing Do step reads the
// next stage button from the result panel, so it depends on that panel being built and bound by
// then.
ui::Node StageDisplayLayout(PuzzleUIManager& display) {
    PuzzleManager& stage = *PuzzleManager::Instance();
    return ui::Screen(kDisplayLayer, Counters(display),
                      theme::IconButton("icon_pause", theme::kAction, Bind(stage, &PuzzleManager::PauseGame), 102)
                          .Name("Pause")
                          .Anchor(ui::kTopRight)
                          .At(-20, -22),
                      ui::Widget<PuzzleSkillManager>(RefreshButton).Ref(display.refreshObj),
                      ui::Box().Name("Missions").Ref(display.missionParent),
                      ui::Box(Warning(display), WaveBanner(display), NarrationBanner(display)).Untouchable(),
                      ui::Box(ui::Box().Name("StartPanel").Hidden().Ref(display.startPanel),
                              PauseWindow(stage, display).Name("PausePanel").Hidden().Ref(display.pausePanel),
                              GameOverWindow(stage, display).Name("GameOverPanel").Hidden().Ref(display.gameOverPanel),
                              ui::Widget<GameClearUIHandler>(ResultLayout)
                                  .Name("ResultPanel")
                                  .Hidden()
                                  .Ref(display.gameClearPanel))
                          .SortOrder(theme::kWindowLayer))
        .Name("StageDisplay")
        .Do([&display](Object&) { display.nextStgeBtn = display.gameClearPanel->nextStageButton; });
}

}  // namespace gridhold
