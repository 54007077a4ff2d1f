/*
 * Runs the lobby tutorial as a step counter over two chapters, blocks and then monsters, which
 * share the same first six steps. Taps on the overlay and the collection screens' placement
 * signals move it on; each move takes the current step, raises tutoStep and stages the overlay for
 * the step taken. While a step is on screen, tutoStep thus already names the next one. Progress is
 * stored only between the chapters and at the end, so a block chapter that was cut short starts
 * again from its first step.
 */
#include "lobby/tutorial/tuto_manager.h"

#include "engine/core/prefs.h"
#include "engine/tween/tween.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/cards.h"
#include "foundation/widgets/widgets.h"
#include "lobby/blocks/block_ui_handler.h"
#include "lobby/collection/collection_slot.h"
#include "lobby/collection/unit_information.h"
#include "lobby/monsters/monster_ui_handler.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

// These numbers are also what StoreProgress saves, and OnStart compares the saved value with them.
constexpr int kBlockChapter = 2;
constexpr int kMonsterChapter = 3;

// Where the explanation stands, from the canvas's centre.
constexpr float kBoxMiddle = 0;
constexpr float kBoxUnderDeck = -110;
constexpr float kBoxLow = -658;
// The box is 236 high and placed by its centre, so here it covers -858 to -622.
constexpr float kBoxBottom = -740;

constexpr float kDeepDim = 0.8f;
constexpr float kLightDim = 0.5f;

// Null when the list is empty or every slot is in use; OnClickTab relies on that to skip the
// chapter's lesson.
CollectionSlot* FirstUnused(const CollectionScreen& screen) {
    const auto found = std::ranges::find(screen.slotList, false, &CollectionSlot::isUse);
    return found == screen.slotList.end() ? nullptr : *found;
}

// Shows an element over the overlay, where it is.
void Raise(Object& element, bool raised) {
    // The canvas is added on first use and afterwards only switched on and off, so the element
    // never changes parent. A canvas that is already there keeps its own sorting order.
    ui::Canvas* canvas = element.Get<ui::Canvas>();
    (canvas ? *canvas : element.Add<ui::Canvas>(theme::kTutorialLayer + 1)).SetEnabled(raised);
}

// Hides the cancel button while the deck is raised, so the player cannot back out of a placement
// the tutorial is waiting for.
void RaisePlacement(CollectionScreen& screen, bool raised) {
    screen.cancelButton->SetActive(!raised);
    Raise(*screen.deckRow, raised);
    Raise(*screen.changeSlotTrf, raised);
}

// Memory and prefs are written together, so the running game and the next start agree.
void StoreProgress(int chapter) {
    GameManager::Instance()->tutoChapter = chapter;
    Prefs::SetInt(GameManager::kTutoStepKey, chapter);
}

}  // namespace

void TutoManager::OnStart() {
    GameManager& game = *GameManager::Instance();
    game.tutoChapter = Prefs::GetInt(GameManager::kTutoStepKey);
    // Any saved chapter above 2 ends the tour here. As 3 is stored when the monster chapter
    // begins, that chapter is not offered again after a restart.
    if (game.tutoChapter > kBlockChapter || DataManager::Instance()->myPlayData.maxClearStage > 0) {
        return Owner().SetActive(false);
    }
    // Has to be read before the chapter is overwritten below.
    wonTheLesson_ = game.tutoChapter == PuzzleManager::kTutoWonStep;
    game.isTuto = true;
    game.tutoChapter = kBlockChapter;
    // Both screens stay connected for the whole tour; Advance picks the chapter by tutoChapter,
    // not by the screen that sent the signal.
    for (CollectionScreen* screen : std::initializer_list<CollectionScreen*>{&blockUIHandler, &monUIHandler}) {
        screen->placementBegan.Connect(*this, [this] { Advance(); });
        screen->placed.Connect(*this, [this] { Advance(); });
    }
    tutoPanel->SetActive(true);
    TutoChapter2();
}

void TutoManager::OnDisable() {
    // Runs on every way out, as Finish and the early return in OnStart both deactivate the owner.
    // The GameManager may already be gone at shutdown.
    if (GameManager* game = GameManager::Instance()) game->isTuto = false;
}

void TutoManager::Advance() {
    if (!IsLive()) return;
    if (tutoChapter == kBlockChapter) return TutoChapter2();
    TutoChapter3();
}

// Steps 0 to 5 are shared. The call after them finds tutoStep at 6, closes the block screen and
// opens the monster chapter at once, with no tap in between. Leave must come before tutoChapter
// changes, because it asks Current for the screen to restore.
void TutoManager::TutoChapter2() {
    if (tutoStep < kLeave) return RunSharedStep(tutoStep++);
    Leave();
    StoreProgress(kMonsterChapter);
    tutoChapter = kMonsterChapter;
    tutoStep = kOpenTab;
    TutoChapter3();
}

// Unlike the block chapter, step 6 here shows a farewell with the next button, and step 7
// finishes.
void TutoManager::TutoChapter3() {
    const int step = tutoStep++;
    if (step < kLeave) return RunSharedStep(step);
    if (step == kFinish) return Finish();
    Leave();
    tutoDimedImage->SetAlpha(kDeepDim);
    nextStepBtnObj->SetActive(true);
    Say("tuto_mon_7", kBoxMiddle);
}

TutoManager::Chapter TutoManager::Current() const {
    if (tutoChapter == kBlockChapter) return {blockUIHandler, LobbyUIManager::kBlockTab, "tuto_block_", tutoBlockBtn};
    return {monUIHandler, LobbyUIManager::kMonsterTab, "tuto_mon_", tutoMonBtn};
}

// Expects a step below kLeave, since it indexes kStagings. Everything an earlier step may have
// shown is set again first, then the step's own request puts the finger back; in the other order
// the finger would be hidden.
void TutoManager::RunSharedStep(int step) {
    struct Staging {
        float boxY;
        float dim;
    };
    // One row per step, from kOpenTab to kSumUp. The dim is 0 where the player has to see the
    // screen itself.
    constexpr Staging kStagings[] = {{kBoxMiddle, kDeepDim}, {kBoxBottom, 0}, {kBoxBottom, kDeepDim},
                                     {kBoxUnderDeck, 0},     {kBoxLow, 0},    {kBoxMiddle, kLightDim}};
    const Chapter chapter = Current();
    // A player who left the first stage's lesson unfinished has won nothing yet.
    const bool isGreeting = tutoChapter == kBlockChapter && step == kOpenTab;
    // Text keys count from 1: kOpenTile is 2, so the block chapter asks for "tuto_block_3". The
    // farewell continues this with "tuto_mon_7".
    Say(isGreeting && !wonTheLesson_ ? "tuto_block_welcome" : chapter.textPrefix + std::to_string(step + 1),
        kStagings[step].boxY);
    tutoDimedImage->SetAlpha(kStagings[step].dim);
    fingerRect->SetActive(false);
    chapter.tabHighlight->SetActive(step == kOpenTab);
    chapter.screen.closeButton->SetActive(false);
    nextStepBtnObj->SetActive(step == kLookAround || step == kSumUp);
    tapDimed->SetActive(step == kSeeDeck);
    tapHint->SetActive(step == kSeeDeck);
    RaisePlacement(chapter.screen, step == kPlace);

    if (step == kOpenTab) AskForTab(chapter);
    if (step == kOpenTile) AskForTile(chapter);
    if (step == kPlace) AskForPlacement(chapter);
}

// The highlight must be moved before PointAt, which reads its box on the canvas.
void TutoManager::AskForTab(const Chapter& chapter) {
    const ui::Rect& tab = ui::RectOf(*LobbyUIManager::Instance()->tapBtnImage[chapter.tab]);
    ui::Rect& highlight = ui::RectOf(*chapter.tabHighlight);
    highlight.SetSize(tab.Size());
    highlight.SetCanvasPosition(tab.CanvasPosition());
    PointAt(*chapter.tabHighlight, true);
}

void TutoManager::OnClickTab() {
    // While the tab is being asked for, tutoStep is already kLookAround; a second tap finds it
    // further on and does nothing.
    if (tutoStep != kLookAround) return;
    const Chapter chapter = Current();
    // Needed for the skip below, where no further step of this chapter runs to hide it.
    chapter.tabHighlight->SetActive(false);
    LobbyUIManager::Instance()->TapClick(chapter.tab);
    // With nothing to put into the deck there is nothing to teach.
    if (!FirstUnused(chapter.screen)) tutoStep = kLeave;
    Advance();
}

void TutoManager::OnClickTapLayer() { tutoChapter == kBlockChapter ? OnClickTutoBlockSlot() : OnClickTutoMonsterlot(); }

// Only the card is lifted, so that the grid keeps its cell.
void TutoManager::AskForTile(const Chapter& chapter) {
    // Not null here, as OnClickTab skips this step when no slot is unused.
    lifted_ = FirstUnused(chapter.screen);
    tutoSlot->SetActive(true);
    ui::RectOf(*tutoSlot).SetCanvasPosition(ui::RectOf(*lifted_).CanvasPosition());
    lifted_->Card().Owner().SetParent(*tutoSlot, Object::Keep::Local);
    PointAt(*tutoSlot, true);
}

void TutoManager::OnClickLiftedTile() {
    if (tutoChapter == kBlockChapter) {
        blockUIHandler.OnClickBlockInventorySlot(*lifted_);
    } else {
        monUIHandler.OnClickMonsterInventorySlot(*lifted_);
    }
    tutoExplainPop->SetActive(false);
    fingerRect->SetActive(false);
    // No step is taken here: the chapter goes on when the screen reports that placement began.
    // Until then the finger shows the way to the use button.
    StartRoutine(PointAtUseCoro(Current().screen.info->useBtn->Owner()));
}

Routine TutoManager::PointAtUseCoro(Handle<Object> useButton) {
    // Lets the window finish opening, so that the button's box is measured at rest. By then the
    // button may be destroyed or hidden, hence both checks.
    co_await WaitForSeconds(theme::kOpenSeconds);
    if (useButton && useButton->IsActive()) PointAt(*useButton, false);
}

void TutoManager::AskForPlacement(const Chapter& chapter) {
    // Gives the card back to its slot before tutoSlot is hidden, or the card would vanish with it.
    lifted_->Card().Owner().SetParent(lifted_->Owner(), Object::Keep::Local);
    tutoSlot->SetActive(false);
    PointAt(*chapter.screen.changeSlotTrf, false);
}

void TutoManager::Leave() {
    Current().screen.closeButton->SetActive(true);
    fingerRect->SetActive(false);
    LobbyUIManager::Instance()->CloseTabUI();
}

void TutoManager::Finish() {
    StoreProgress(kMonsterChapter);
    Owner().SetActive(false);
}

void TutoManager::Say(const std::string& key, float y) {
    theme::SetKey(*tutoText, key);
    tutoExplainPop->SetActive(true);
    // OnClickLiftedTile may have hidden the box, so each text shows it again before the opening
    // plays.
    tutoExplainPop->SetLocalPosition({0, y, 0});
    theme::PlayOpening(*tutoExplainPop);
}

void TutoManager::PointAt(Object& control, bool fromAbove) {
    constexpr float kOverlap = 24;
    const Box2 box = ui::RectOf(control).CanvasBox();
    // The tip reaches 24 into the control. For a box from (0, 200) to (100, 300) pointed at from
    // above it is (50, 276); on a 1080 by 1920 canvas that is (-490, -684) from the centre.
    const Vec2 tip{(box.min.x + box.max.x) / 2, fromAbove ? box.max.y - kOverlap : box.min.y + kOverlap};
    SetFingerObject(tip - ui::CanvasSize() / 2.0f, fromAbove ? 180 : 0);
}

void TutoManager::SetFingerObject(Vec2 position, float degrees) {
    constexpr float kSwell = 1.2f;
    constexpr float kSwellSeconds = 0.5f;
    constexpr int kSwells = 20;
    // Without this an earlier swell would go on changing the scale that is reset next.
    tween::Kill(*fingerRect);
    fingerRect->SetLocalPosition({position, 0}).SetLocalRotation(Euler(0, 0, degrees)).SetLocalScale(1).SetActive(true);
    tween::Scale(*fingerRect, kSwell, kSwellSeconds).SetLoops(kSwells, Loop::Yoyo);
}

}  // namespace gridhold
