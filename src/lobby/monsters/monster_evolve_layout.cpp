/*
 * Builds the evolution popup and binds its parts to the fields that OpenEvolvePop fills. The two
 * forms share one layout at different sizes, with the changes of the statistics, the requirements
 * and the button below them.
 */
#include "foundation/widgets/widgets.h"
#include "lobby/collection/growth_widgets.h"
#include "lobby/monsters/monster_evolve_handler.h"

namespace gridhold {

using namespace theme;

ui::Node MonsterEvolveHandler::Form::Layout(float pictureSize) {
    // Both pictures stand on this line whatever their size, since their middle is half their size
    // above it: a picture of 290 is centred at 25 and one of 350 at 55. The shadow, class plate
    // and name are placed from the same line, so the two forms stay level.
    constexpr float kFeet = -120;
    return ui::Box(FloorShadow(pictureSize * 0.8f).At(0, kFeet + 26),
                   Icon("", pictureSize).At(0, kFeet + pictureSize / 2).Ref(picture),
                   ui::Picture("class_0")
                       .Size(230, 52)
                       .At(0, kFeet - 22)
                       .Ref(classBg)
                       .Add(ui::Label("", kSmallSize).Stretch(10, 0, 10, 4).NoWrap().Ref(classTMP)),
                   ui::Label("", kBodySize).Size(350, 50).NoWrap().At(0, kFeet - 82).Ref(nameText));
}

ui::Node MonsterEvolveHandler::Layout(MonsterEvolveHandler& popup) {
    const ui::Node changes = ui::Column(8, StatChangeRow("icon_heart", "hp").Ref(popup.hpRow),
                                        StatChangeRow("icon_sword", "atk").Ref(popup.atkRow),
                                        StatChangeRow("icon_shield", "def").Ref(popup.defRow))
                                 .StretchX();
    const ui::Node requirements = ui::Row(
        kGap, RequirementTile("icon_level_up", "grade_need_level", kPlain).Name("NeedLevel").Ref(popup.needLevel),
        ItemRequirementTile(monsterEvolveItemId).Name("NeedItems").Ref(popup.needItems));
    // The window starts hidden, and OpenEvolvePop shows it once its texts are written.
    return Window(
               {.title = "evolve_title", .onClose = Bind(popup, &MonsterEvolveHandler::CloseEvolvePop), .tone = kMagic},
               ui::Column(kGap + 6, BeforeAndAfter(popup.curForm.Layout(290), popup.nextForm.Layout(350), 510), changes,
                          requirements,
                          Button("evolve_confirm", kMagic, Bind(popup, &MonsterEvolveHandler::OnClickEvolutionButton))
                              .Width(440)
                              .Ref(popup.evolutionBtn)))
        .Name("EvolvePop")
        .Hidden();
}

}  // namespace gridhold
