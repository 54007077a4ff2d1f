/*
 * Builds and fills the popups that list the odds of summoning a block and of hatching a monster.
 * Each Layout builds the window once and leaves pointers to its changing parts in the popup; the
 * Open methods then write the odds of the requested kind into them. The odds come from the same
 * tables that the draws use for eggs, so a monster's list matches its real chances. The Open
 * methods fill the window but do not activate it, so showing it is left to the caller.
 */
#include "lobby/collection/gacha_information.h"

#include "engine/core/format.h"
#include "foundation/data/content.h"
#include "foundation/widgets/widgets.h"
#include "lobby/blocks/summon_kinds.h"
#include "lobby/collection/draws.h"
#include "lobby/monsters/hatchery.h"
#include "lobby/widgets/gacha_grade_information.h"

namespace gridhold {
namespace {

using namespace theme;

// The showcase takes whatever height the tables leave.
ui::Node OddsWindow(Component& popup, std::string titleKey, ui::Node showcase, ui::Node tables) {
    // Closing only hides the popup. Its contents survive, which is what lets the Open methods skip
    // a state that is already filled in.
    return Window(
        {.title = std::move(titleKey), .onClose = [&popup] { popup.Owner().SetActive(false); }, .tone = kMagic},
        ui::Column(kGap, Showcase().Add(showcase), tables.StretchX()).StretchY());
}

void SetWindowHeight(const Component& popup, float height) {
    // Relies on a descendant named "Window", since the result of Find is dereferenced unchecked.
    ui::RectOf(*popup.Owner().Find("Window")).SetLength(ui::kY, height);
}

ui::Node Headed(std::string key, ui::Node table) {
    return ui::Column(6, Caption(std::move(key), kValueSize).StretchX().Height(44), table).Width(404).Anchor(ui::kTop);
}

}  // namespace

void BlockGachaInformation::OpenBlockGachaInfoPopUp(BlockGachaInfoState state) {
    // Stores the new state and compares the old one with it, so asking for the same kind twice
    // does no work.
    if (std::exchange(infoState, state) == state) return;
    // Normal becomes 0 and Rare 1. None must not be passed once another state is set, as it would
    // index -1.
    const int type = static_cast<int>(state) - 1;
    emblem->SetPicture(Content().itemConfig.GetItemData(kSummonKinds[type].itemID)->itemIcon);
    gachaGradeInfoSpace->OpenInformationPop(kSummonKinds[type].gradeOdds);
    SetWindowHeight(*this, windowHeight[type]);
}

ui::Node BlockGachaInformation::Layout(BlockGachaInformation& popup) {
    return OddsWindow(popup, "summon_odds", Icon("", 250).With<Rock>(5.0f, 3.0f).Ref(popup.emblem),
                      GachaGradeTable().Ref(popup.gachaGradeInfoSpace));
}

void MonsterGachaInformation::OpenMonsterGachaInfoPopUp(MonsterGachaInfoState state) {
    if (std::exchange(infoState, state) == state) return;
    // OddsOfEgg has one set for the normal egg and one for all others, so the rare egg stands for
    // the attribute eggs too.
    const EggOdds odds = OddsOfEgg(state == MonsterGachaInfoState::Normal ? ItemId::kNormalEgg : ItemId::kRareEgg);
    for (std::size_t row = 0; row < infoSlot.size(); ++row) {
        // An egg's list may be shorter than the number of classes. Rows beyond it are hidden, and
        // their odds are not read.
        const bool listed = row < odds.byClass.size();
        infoSlot[row]->SetActive(listed);
        // The odds are out of 10000, so 250 becomes 2.5 percent.
        if (listed) classProbabilityTMP[row]->SetText(NumberText(static_cast<float>(odds.byClass[row]) / 100) + "%");
    }
    gachaGradeInfoSpace->OpenInformationPop(odds.byGrade);
    SetWindowHeight(*this, windowHeight[static_cast<int>(state) - 1]);
}

ui::Node MonsterGachaInformation::Layout(MonsterGachaInformation& popup) {
    ui::Node classes = ui::Column(kSmallGap).StretchX();
    // One row per class in ascending order, so that a position in `infoSlot` and
    // `classProbabilityTMP` is the class number.
    for (int row = 0; row < MonsterClass::kCount; ++row) {
        classes.Add(Tray()
                        .Height(92)
                        .Ref(popup.infoSlot)
                        .Add(ui::Picture(Content().uiConfig.classBg[row])
                                 .Size(204, 68)
                                 .Anchor(ui::kLeft)
                                 .At(12, 0)
                                 .Add(ui::Label(CONSTANTS::className[row], kSmallSize).Stretch(10, 0, 10, 4).NoWrap()),
                             ui::Label("", kButtonTextSize)
                                 .Stretch(226, 0, 24, 0)
                                 .NoWrap()
                                 .Align(ui::kRight)
                                 .Ref(popup.classProbabilityTMP)));
    }
    // Who might be inside: the forms of the dragon, in silhouette.
    constexpr int kFirstDragon = 9;
    // The three forms have consecutive numbers, 9 to 11.
    ui::Node shadows = ui::Row(kGap);
    for (int form = 0; form < 3; ++form) {
        shadows.Add(Icon(Content().monsterConfig.GetMonsterSprite(kFirstDragon + form), 220)
                        .Tint(kSilhouette)
                        .Add(Icon("icon_question", 64).Tint(kCreamText).At(0, -10)));
    }
    return OddsWindow(
        popup, "hatch_odds", shadows,
        ui::Row(kGap, Headed("class", classes), Headed("grade", GachaGradeTable().Ref(popup.gachaGradeInfoSpace))));
}

}  // namespace gridhold
