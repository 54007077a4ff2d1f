#include "foundation/data/content.h"
#include "foundation/widgets/widgets.h"
#include "lobby/tutorial/tuto_manager.h"

namespace gridhold {

using namespace theme;

namespace {

constexpr int kGuideMonster = 46;

// Starts hidden with no size, because AskForTab copies size and position from the real tab when
// the step comes. The icon and caption have sizes of their own and hang from the centre, so they
// need no change when that happens.
ui::Node TabHighlight(const char* name, std::string icon, std::string key, Action action) {
    return Tappable(ui::Picture("tab_open"), std::move(action))
        .Name(name)
        .Size(0)
        .Hidden()
        .Add(Icon(std::move(icon), 120).At(0, 40),
             Caption(std::move(key), kValueSize).Size(240, 44).NoWrap().At(0, -56));
}

}  // namespace

ui::Node TutoManager::Layout(TutoManager& tuto) {
    const Action advance = Bind(tuto, &TutoManager::Advance);
    // The guide is 270 wide and starts at -14, so it reaches 256, about where the text's left
    // inset of 254 begins. The text is empty until Say sets a key. The next button and the tap
    // hint share the bottom right corner, which works because no step shows both.
    const ui::Node explanation = ui::Box(Icon(Painted("panel", kPaper), 0).Stretch(),
                                         Icon(Content().monsterConfig.GetMonsterSprite(kGuideMonster), 270)
                                             .Anchor(ui::kLeft)
                                             .At(-14, 24)
                                             .With<Bob>(8.0f, 2.0f),
                                         Caption("", kBodySize)
                                             .Name("TutoText")
                                             .Tint(kDarkText)
                                             .Outline(0)
                                             .Align(ui::kLeft)
                                             .Stretch(254, 22, 36, 46)
                                             .Ref(tuto.tutoText),
                                         Button("tuto_next", kPrimary, advance)
                                             .Size(250, 96)
                                             .Anchor(ui::kBottomRight)
                                             .At(-28, -52)
                                             .Ref(tuto.nextStepBtnObj),
                                         Tag(Caption("tuto_tap", kSmallSize), kPlain)
                                             .Anchor(ui::kBottomRight)
                                             .At(-36, -22)
                                             .With<Pulse>(0.04f, 1.2f)
                                             .Ref(tuto.tapHint))
                                     .Size(980, 236)
                                     .Ref(tuto.tutoExplainPop);
    // The holder's origin is the fingertip.
    const ui::Node finger =
        ui::Box(Icon("icon_finger", 150).At(17, -70)).Size(1).Name("Finger").SortOrder(kAboveTutorialLayer + 1);
    // The order of the children matters: the tap layer comes before the tab highlights and the
    // lifted tile, so these lie over it, and the explanation follows them all. The finger has a
    // sorting order of its own, to stay over elements that Raise lifts above the tutorial layer.
    // It is const, so a copy takes the Ref.
    return ui::Screen(kTutorialLayer, ui::Box(ui::Fill(kDim).Ref(tuto.tutoDimedImage),
                                              Tappable(ui::Box(), Bind(tuto, &TutoManager::OnClickTapLayer))
                                                  .Name("TutoTap")
                                                  .NoFeedback()
                                                  .Ref(tuto.tapDimed),
                                              TabHighlight("TutoBlockTab", "icon_blocks", "tab_block",
                                                           Bind(tuto, &TutoManager::OnClickTutoBlockBtn))
                                                  .Ref(tuto.tutoBlockBtn),
                                              TabHighlight("TutoMonsterTab", "icon_monster", "tab_monster",
                                                           Bind(tuto, &TutoManager::OnClickTutoMonsterBtn))
                                                  .Ref(tuto.tutoMonBtn),
                                              Tappable(ui::Box(Glow(460)), Bind(tuto, &TutoManager::OnClickLiftedTile))
                                                  .Name("TutoTile")
                                                  .Size(kGridCardSize)
                                                  .Hidden()
                                                  .Ref(tuto.tutoSlot),
                                              explanation, ui::Node(finger).Ref(tuto.fingerRect))
                                          .Name("Tutorial")
                                          .Hidden()
                                          .Ref(tuto.tutoPanel));
}

}  // namespace gridhold
