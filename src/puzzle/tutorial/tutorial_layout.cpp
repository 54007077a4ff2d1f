/*
 * Lays out the lesson's screen: a panel with a guide, a text and a button, and a pointing finger.
 * The Ref calls hand the nodes to PuzzleTutoManager, which needs them before its first step. Panel
 * and finger start hidden, and the manager shows, moves and hides them as the lesson proceeds.
 */
#include "engine/ui/ui.h"
#include "foundation/data/content.h"
#include "foundation/widgets/widgets.h"
#include "puzzle/tutorial/puzzle_tuto_manager.h"

namespace gridhold {
namespace {

constexpr int kLessonLayer = 20;  // over the display and under its windows
constexpr int kGuideMonster = 12;
constexpr float kFingerSize = 190;
// From the fingertip to the middle of the picture.
const Vec2 kFingerOffset{26, -104};

// Between the practice monsters and the board, hiding neither; the lesson moves it up and down.
ui::Node Explanation(PuzzleTutoManager& tutorial) {
    ui::Node guide = theme::Icon(Content().monsterConfig.GetMonsterSprite(kGuideMonster), 220)
                         .Anchor(ui::kLeft, ui::kCenter)
                         .At(92, 18)
                         .With<theme::Bob>(6.0f, 1.6f);
    // Empty here, because Explain sets the text for each step.
    ui::Node words = theme::Caption("", theme::kBodySize)
                         .Tint(theme::kDarkText)
                         .Outline(0)
                         .Align(ui::kLeft)
                         .Stretch(206, 20, 30, 34)
                         .Ref(tutorial.tutoText);
    // The button runs the same step function as an accepted drop, so Explain hides it while the
    // lesson waits for a shape.
    ui::Node next = theme::Button("tuto_puzzle_next", theme::kPrimary, Bind(tutorial, &PuzzleTutoManager::TutoChapter1))
                        .Name("NextStep")
                        .Size(260, 104)
                        .Anchor(ui::kBottomRight, ui::kRight)
                        .At(-30, -22)
                        .With<theme::Pulse>(0.04f, 1.0f)
                        .Ref(tutorial.nextStepBtn);
    return ui::Picture(theme::Painted("panel", theme::kPaper))
        .Name("Explanation")
        .Size(1000, 200)
        .Anchor(ui::kCenter, {0.5f, 0.3f})
        .With<theme::PopIn>()
        .Hidden()
        .Ref(tutorial.tutoExplainPop)
        .Add(guide, words, next);
}

}  // namespace

ui::Node TutorialLayout(PuzzleTutoManager& tutorial) {
    // With no size of its own, the node's position is the fingertip. The glow stays centred on
    // that point while the picture is shifted by the offset, so the manager can aim and scale the
    // node without correcting for the picture.
    ui::Node finger = ui::Box(theme::Glow(170), theme::Icon("icon_finger", kFingerSize).At(kFingerOffset))
                          .Name("Finger")
                          .Size(0)
                          .Hidden()
                          .Ref(tutorial.fingerRect);
    return ui::Screen(kLessonLayer, Explanation(tutorial), finger).Name("Tutorial");
}

}  // namespace gridhold
