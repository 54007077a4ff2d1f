#include "battle/bosses/boss_mission_panel.h"
#include "battle/bosses/boss_patterns.h"
#include "engine/ui/ui.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

// At the boss's feet, just above the board where the player is looking, and between the allies.
const Vec2 kCardSize{600, 216};
constexpr float kCardY = 290;
const Vec2 kHeadingSize{440, 62};
constexpr float kDemandSize = 104;
constexpr float kArrowSize = 34;
constexpr float kIconSize = 84;
constexpr float kContentY = 18;
constexpr float kTimerY = -66;
const Vec2 kTimerSize{400, 34};
const Vec2 kShieldSize{420, 62};

ui::Node Heading(BossMissionPanel& panel) {
    return ui::Picture(theme::Painted("tag", theme::kDanger, "r=31"))
        .Size(kHeadingSize)
        .Anchor(ui::kTop, ui::kCenter)
        .Add(theme::Caption("", theme::kValueSize).Stretch(theme::kGap, 0, theme::kGap, 0).NoWrap().Ref(panel.heading));
}

ui::Node SummonRow(BossMissionPanel& panel) {
    return ui::Row(theme::kGap, theme::Icon("mission_target", kDemandSize), theme::Caption("mission_left"),
                   theme::Figure("", theme::kTitleSize).Ref(panel.summonCount))
        .At(0, -theme::kSmallGap)
        .Ref(panel.summonRow);
}

ui::Node ShieldRow(BossMissionPanel& panel) {
    ui::Node bar = theme::Bar(theme::kAction, kShieldSize)
                       .Ref(panel.shieldSlider)
                       .Add(ui::Label("", theme::kBodySize).Ref(panel.shieldFigure));
    return ui::Row(theme::kSmallGap, theme::Icon("icon_shield", kIconSize), bar).At(0, kContentY).Ref(panel.shieldRow);
}

ui::Node TimerRow(BossMissionPanel& panel) {
    return ui::Row(theme::kSmallGap, theme::Icon("icon_clock", theme::kHeadingSize),
                   theme::Bar(theme::kPrimary, kTimerSize).Ref(panel.timeSlider),
                   ui::Label("", theme::kHeadingSize).Width(kIconSize).NoWrap().Ref(panel.timeFigure))
        .At(theme::kSmallGap, kTimerY)
        .Ref(panel.timerRow);
}

ui::Node MissionLayout(BossMissionPanel& panel) {
    return ui::Picture("mission_card")
        .Name("Mission")
        .Size(kCardSize)
        .At(0, kCardY)
        .Untouchable()
        .Hidden()
        .Add(Heading(panel), ui::Row(theme::kSmallGap).At(0, kContentY).Ref(panel.matchIconParent), SummonRow(panel),
             ShieldRow(panel), TimerRow(panel));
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
