/*
 * Builds the node tree of the grade-up popup: two cards, rows of changing statistics, three
 * requirement tiles and a confirm button. While the tree is described, Ref ties its parts to the
 * popup's own pointers, and those pointers are how the handler reaches them later. Taps travel the
 * other way, through Bind to the handler's methods.
 */
#include "foundation/widgets/cards.h"
#include "foundation/widgets/widgets.h"
#include "lobby/collection/grade_handler.h"
#include "lobby/collection/growth_widgets.h"

namespace gridhold {

ui::Node GradeHandler::Layout(GradeHandler& popup) {
    using namespace theme;
    // The range row starts hidden while the other five show, so whoever needs it has to reveal it
    // through atkRangeRow.
    const ui::Node changes = ui::Column(8, StatChangeRow("icon_level_up", "grade_max_level").Ref(popup.maxLevelRow),
                                        StatChangeRow("icon_mana", "mp").Ref(popup.mpRow),
                                        StatChangeRow("icon_critical", "critical").Ref(popup.criticalRow),
                                        StatChangeRow("icon_dodge", "avoidance").Ref(popup.avoidanceRow),
                                        StatChangeRow("icon_speed", "atkSpeed").Ref(popup.atkSpeedRow),
                                        StatChangeRow("icon_range", "atkRange").Hidden().Ref(popup.atkRangeRow))
                                 .StretchX();
    // Tappable wraps the whole tile, so a tap on it opens the resource choice. The pulsing plus is
    // a sign inside the tile and has no action of its own.
    const ui::Node resources = Tappable(RequirementTile(popup.kind_.resourceIcon, "grade_resources", kPlain),
                                        Bind(popup, &GradeHandler::OpenChoiceResource))
                                   .Name("NeedResources")
                                   .Ref(popup.needResources)
                                   .Add(Icon(Painted("disc_button", kPrimary), 72)
                                            .At(74, 6)
                                            .With<Pulse>(0.08f, 0.9f)
                                            .Add(Icon("icon_plus", 36).At(0, 3)));
    const ui::Node requirements = ui::Row(
        kGap, RequirementTile("icon_level_up", "grade_need_level", kPlain).Name("NeedLevel").Ref(popup.needLevel),
        ItemRequirementTile(popup.kind_.gradeItemId).Name("NeedItems").Ref(popup.needItems), resources);

    // The next card is 1.12 times the size of the current one, so a side of 200 would become 224.
    // The window stays hidden until the handler shows it.
    return Window({.title = "grade_title", .onClose = Bind(popup, &GradeHandler::CloseGradeUpPop)},
                  ui::Column(kGap + 6,
                             BeforeAndAfter(Card(kDeckCardSize).Ref(popup.curCard),
                                            Card(kDeckCardSize * 1.12f).Ref(popup.nextCard), 390),
                             changes, requirements,
                             Button("grade_confirm", kPrimary, Bind(popup, &GradeHandler::OnClickUpgradeButton))
                                 .Width(440)
                                 .Ref(popup.upgradeBtn)))
        .Name("GradeUpPop")
        .Hidden();
}

}  // namespace gridhold
