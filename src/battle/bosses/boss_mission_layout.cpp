#include "battle/bosses/boss_match_ui.h"
#include "battle/bosses/boss_mission_panel.h"
#include "battle/bosses/boss_patterns.h"
#include "engine/ui/ui.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

// Just above the board, where the player is looking, and between the allies. It is one row high, so that it stays
// below the boss that comes nearest, the queen bee.
const Vec2 kCardSize{680, 112};
constexpr float kCardY = 238;
// Summons are fought just where that card would be, so their count takes the place of the boss bar instead.
const Vec2 kStripSize{372, 92};
const Vec2 kStripPlace{-28, -18};
const Vec2 kHeadingSize{440, 52};
// What is demanded on the left, the time on the right, both under the heading.
constexpr float kRowY = -13;
constexpr float kContentX = -150;
constexpr float kTimerX = 185;
constexpr float kDemandSize = 68;
constexpr float kArrowSize = 30;
constexpr float kIconSize = 64;
constexpr float kClockSize = 40;
constexpr float kStripIconSize = 60;
const Vec2 kTimerSize{150, 28};
const Vec2 kShieldSize{260, 52};

ui::Node Heading(BossMissionPanel& panel) {
    return ui::Picture(theme::Painted("tag", theme::kDanger, "r=31"))
        .Size(kHeadingSize)
        .Anchor(ui::kTop, ui::kCenter)
        .Add(theme::Caption("", theme::kValueSize).Stretch(theme::kGap, 0, theme::kGap, 0).NoWrap().Ref(panel.heading));
}

ui::Node SummonStrip(BossMissionPanel& panel) {
    return ui::Picture("mission_card")
        .Size(kStripSize)
        .Anchor(ui::kTop)
        .At(kStripPlace)
        .Ref(panel.summonStrip)
        .Add(ui::Row(theme::kSmallGap, theme::Icon("mission_target", kStripIconSize),
                     theme::Caption("mission_summons_left", theme::kSmallSize),
                     theme::Figure("", kStripIconSize).Ref(panel.summonCount)));
}

ui::Node ShieldRow(BossMissionPanel& panel) {
    ui::Node bar = theme::Bar(theme::kAction, kShieldSize)
                       .Ref(panel.shieldSlider)
                       .Add(ui::Label("", theme::kBodySize).Ref(panel.shieldFigure));
    return ui::Row(theme::kSmallGap, theme::Icon("icon_shield", kIconSize), bar)
        .At(kContentX, kRowY)
        .Ref(panel.shieldRow);
}

ui::Node TimerRow(BossMissionPanel& panel) {
    return ui::Row(theme::kSmallGap, theme::Icon("icon_clock", kClockSize),
                   theme::Bar(theme::kPrimary, kTimerSize).Ref(panel.timeSlider),
                   ui::Label("", theme::kHeadingSize).Width(kIconSize).NoWrap().Ref(panel.timeFigure))
        .At(kTimerX, kRowY)
        .Ref(panel.timerRow);
}

ui::Node Card(BossMissionPanel& panel) {
    return ui::Picture("mission_card")
        .Size(kCardSize)
        .At(0, kCardY)
        .Ref(panel.card)
        .Add(Heading(panel), ui::Row(theme::kSmallGap).At(kContentX, kRowY).With<BossMatchUI>().Ref(panel.matchUI),
             ShieldRow(panel), TimerRow(panel));
}

ui::Node MissionLayout(BossMissionPanel& panel) {
    return ui::Box(Card(panel), SummonStrip(panel)).Name("Mission").Untouchable().Hidden();
}

}  // namespace

BossMissionPanel& BuildMissionPanel(Object& parent) { return ui::Build<BossMissionPanel>(parent, MissionLayout); }

Object& BuildDemandIcon(Object& row, int demand) {
    constexpr std::array<const char*, LineDemand::kCount> kPictures{"demand_any", "demand_row", "demand_column"};
    return ui::Build(row, ui::Row(theme::kSmallGap, theme::Icon("icon_right", kArrowSize).Name("Then"),
                                  theme::Icon(kPictures[demand], kDemandSize))
                              .Name(kPictures[demand])
                              .Alpha(1));
}

}  // namespace gridhold
