#include "puzzle/tutorial/puzzle_tuto_manager.h"

#include "battle/enemy_manager.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/widgets/labels.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/block_spawn_manager.h"
#include "puzzle/supply/shape_block_spawner.h"

namespace gridhold {
namespace {

constexpr int kFirstMonster = 70;
constexpr int kSecondMonster = 82;
constexpr int kRowMonster = 66;
// From the spawn point: within a block's reach, where the row of eight is not.
constexpr float kWithinRange = -3;
constexpr float kLessonAttack = 500;
constexpr float kWatchShotsSeconds = 3;
constexpr float kBreathSeconds = 1.2f;

// Where the explanation stands, up from its place: clear of a shape carried to the far rows while it asks for one,
// and lower while it waits for its button, so that the line bonus shows above it.
constexpr float kOverTheCarriedShape = 360;
constexpr float kUnderTheBonus = 270;

constexpr float kPulseSeconds = 0.5f;
constexpr float kSlideSeconds = 0.8f;

void Practice(int monIndex, int lane, float z) { EnemyManager::Instance()->SpawnChoiceEnemy(monIndex, 1, lane, z); }

// As an anchored position from the canvas's centre.
Vec2 OnCanvas(Vec2 screenPoint) { return ui::ScreenToCanvas(screenPoint) - ui::CanvasSize() / 2.0f; }

}  // namespace

void PuzzleTutoManager::TutoChapter1() {
    switch (tutoStep++) {
        case 0:
            // They count nothing yet, and would hide the ends of the row of practice monsters.
            PuzzleUIManager::Instance()->waveCounters->SetActive(false);
            Explain(1, false);
            Practice(kFirstMonster, 1, kWithinRange);
            return Offer(1, 0, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
        case 1: return AfterDrop(kWatchShotsSeconds, [this] { Explain(2, true); });
        case 2:
            Explain(3, false);
            Practice(kSecondMonster, 6, kWithinRange);
            return Offer(3, 3, {{1, 5}, {1, 6}, {1, 7}, {0, 7}});
        case 3:
            return AfterDrop(kBreathSeconds, [this] {
                Explain(4, false);
                for (int lane = 0; lane < kBoardSide; ++lane) Practice(kRowMonster, lane, 0);
                Offer(2, 2, {{0, 4}, {0, 5}, {0, 6}, {1, 4}});
            });
        case 4: return AfterDrop(kBreathSeconds, [this] { Explain(5, true); });
        case 5: return Explain(6, true);
        case 6: return Finish();
        default: return;
    }
}

bool PuzzleTutoManager::CheckCanPlaceBlock(const std::vector<BoardCell*>& cells) const {
    return std::ranges::all_of(cells, [this](const BoardCell* cell) { return std::ranges::count(tutoCell, cell) > 0; });
}

void PuzzleTutoManager::Explain(int text, bool waitsForButton) {
    theme::SetKey(*tutoText, fmt::format("tuto_puzzle_{}", text));
    nextStepBtn->SetActive(waitsForButton);
    tutoExplainPop->SetLocalPosition({0, waitsForButton ? kUnderTheBonus : kOverTheCarriedShape, 0});
    // Shown anew, so that it pops up for each text.
    tutoExplainPop->SetActive(false);
    tutoExplainPop->SetActive(true);
}

void PuzzleTutoManager::Offer(int deckIndex, int slot, const std::vector<ShapeCell>& cells) {
    BlockSpawnManager& supply = *BlockSpawnManager::Instance();
    supply.SpawnTutoBlock(deckIndex, slot, kLessonAttack);

    for (const ShapeCell& place : cells) tutoCell.push_back(GamePlay::Instance()->CellAt(place.row, place.col));
    DesignateTutoCells();
    SetFingerObject(supply.blockSpawnerList[slot]->spawner->Position());
}

void PuzzleTutoManager::AfterDrop(float seconds, Action next) {
    CancelDesignateTutoCells();
    finger_.Stop();
    tween::Kill(*fingerRect);
    fingerRect->SetActive(false);
    tutoExplainPop->SetActive(false);
    tween::After(Owner(), seconds, std::move(next));
}

void PuzzleTutoManager::DesignateTutoCells() const {
    for (BoardCell* cell : tutoCell) cell->DesignateCell();
}

void PuzzleTutoManager::CancelDesignateTutoCells() {
    for (BoardCell* cell : std::exchange(tutoCell, {})) cell->CancelDesignateCell();
}

void PuzzleTutoManager::SetFingerObject(Vec3 slot) {
    Vec3 middle{0};
    for (const BoardCell* cell : tutoCell) middle += cell->Position() / static_cast<float>(tutoCell.size());
    finger_ = StartRoutine(FingerCoro(slot, middle));
}

// It taps the slot and shows the way, again and again, but keeps out of sight while the player drags.
Routine PuzzleTutoManager::FingerCoro(Vec3 slot, Vec3 goal) {
    while (true) {
        const Vec2 from = OnCanvas(Vec2(Camera::Main()->WorldToScreenPoint(slot)));
        const Vec2 to = OnCanvas(GamePlay::FingerForDrop(slot, goal));
        fingerRect->SetLocalPosition({from, 0}).SetLocalScale(1).SetActive(true);
        const Tween gesture = tween::Sequence(*fingerRect)
                                  .Append(tween::Scale(*fingerRect, 1.2f, kPulseSeconds).SetLoops(4, Loop::Yoyo))
                                  .Append(tween::AnchoredMove(*fingerRect, to, kSlideSeconds).SetEase(Ease::InOutSine))
                                  .AppendInterval(kPulseSeconds);
        while (gesture.IsPlaying() && !GamePlay::Instance()->currentSpawner) co_await NextFrame();
        gesture.Kill();
        fingerRect->SetActive(false);
        while (GamePlay::Instance()->currentSpawner) co_await NextFrame();
    }
}

void PuzzleTutoManager::Finish() {
    tutoExplainPop->SetActive(false);
    PuzzleUIManager::Instance()->waveCounters->SetActive(true);
    PuzzleManager::Instance()->isTuto = false;
    BlockSpawnManager::Instance()->SpawnShapeBlockList();
    EnemyManager::Instance()->StartSpawnEnemy();
}

}  // namespace gridhold
