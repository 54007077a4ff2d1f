// A new account's first stage begins with a lesson: three prepared shapes, each accepted only on the cells marked for
// it, which beat some practice monsters and complete a row. Then the stage's own waves begin.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "foundation/data/configs.h"

namespace gridhold {

namespace ui {
class Node;
class Text;
}  // namespace ui

class BoardCell;

class PuzzleTutoManager : public Single<PuzzleTutoManager> {
public:
    Object* tutoExplainPop = nullptr;
    ui::Text* tutoText = nullptr;
    Object* nextStepBtn = nullptr;
    Object* fingerRect = nullptr;  // its centre is the fingertip

    int tutoStep = 0;  // the next to run
    std::vector<BoardCell*> tutoCell;

    // Runs the next step: at the start, at each accepted drop, and for the button.
    void TutoChapter1();
    bool CheckCanPlaceBlock(const std::vector<BoardCell*>& cells) const;

private:
    void Explain(int text, bool waitsForButton);
    void Offer(int deckIndex, int slot, const std::vector<ShapeCell>& cells);
    void AfterDrop(float seconds, Action next);
    void DesignateTutoCells() const;
    void CancelDesignateTutoCells();
    void SetFingerObject(Vec3 slot);
    Routine FingerCoro(Vec3 slot, Vec3 goal);
    void Finish();

    RoutineHandle finger_;
};

ui::Node TutorialLayout(PuzzleTutoManager& tutorial);

}  // namespace gridhold
