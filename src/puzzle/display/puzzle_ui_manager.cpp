/*
 * Runs the puzzle screen: counters and bars, sliding banners, the out-of-moves warning and the
 * panels at the start and end of a stage. Most methods write a value they are given, or read from
 * a manager, straight into a widget and add a short tween. Two flows last longer and run as
 * routines: the countdown, which polls the play state and either clears the warning or ends the
 * game, and the clear panel, which waits for the last enemies to go.
 */
#include "puzzle/display/puzzle_ui_manager.h"

#include "battle/enemy_manager.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/services/ads_manager.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/sound_manager.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/labels.h"
#include "puzzle/display/stage_layout.h"
#include "puzzle/result/game_clear_ui_handler.h"
#include "puzzle/stage/puzzle_manager.h"
#include "puzzle/supply/block_spawn_manager.h"

namespace gridhold {
namespace {

constexpr float kOffScreenX = 1000;
constexpr float kWaveY = -350;
constexpr float kWaveHold = 1.5f;
constexpr float kNarrationY = 300;
constexpr float kNarrationHold = 3;
constexpr Color kWarningRed{1, 0, 0, 0.3f};
constexpr float kGoldTargetDepth = 16;
constexpr int kPercentALine = 10;
constexpr float kNumberBesideLastWave = -34;

void Slide(Object& banner, float y, float hold) {
    // A banner can be called again while it is still sliding. Without this, the old sequence would
    // go on moving it and hide it when it completes.
    tween::Kill(banner);
    banner.SetLocalPosition({-kOffScreenX, y, 0}).SetActive(true);
    tween::Sequence(banner)
        .Append(tween::LocalMoveX(banner, 0, 0.5f).SetEase(Ease::OutQuart))
        .Insert(hold, tween::LocalMoveX(banner, kOffScreenX, 0.2f).SetEase(Ease::InQuad))
        .OnComplete([&banner] { banner.SetActive(false); });
}

void Dismiss(Object& element) {
    // Hiding alone would not end a tween that loops forever, such as the warning's fade.
    tween::Kill(element);
    element.SetActive(false);
}

void Nudge(Object& element) { tween::PunchScale(element, Vec3{0.22f}, 0.25f, 5); }

// The countdown polls this, so any change away from Unable calls it off.
bool IsOutOfMoves() { return PuzzleManager::Instance()->PlayState() == PuzzleManager::PuzzleState::Unable; }

}  // namespace

void PuzzleUIManager::OnStart() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ResultStageClearRewardAd.Connect(*this,
                                              [this](const AdReward&) { gameClearPanel->ResultStageClearRewardAds(); });
    }
}

// The window can be resized at any time.
void PuzzleUIManager::OnUpdate() {
    const Vec2 icon = ui::CanvasToScreen(ui::RectOf(*goldImgTrf).CanvasPosition());
    // Turns the icon's place on the canvas into a world position at a fixed depth from the camera.
    // It is redone on each update because the result depends on the window and the camera.
    goldTargetTrf->SetPosition(Camera::Main()->ScreenToWorldPoint(icon, kGoldTargetDepth));
}

float PuzzleUIManager::FieldTop() { return ui::CanvasSize().y - kTopBarHeight; }

std::vector<Box2> PuzzleUIManager::CoveredField() const {
    // A hidden label covers nothing, so the list is empty until the match bonus has been shown.
    if (!matchBuffRectTrf->IsActive()) return {};
    return {ui::RectOf(*matchBuffRectTrf).CanvasBox()};
}

// ---- Counters and bars

void PuzzleUIManager::SetGameUI(int stage, int curWave, int endWave) {
    userGoldTMP->SetText(GroupedText(GameManager::UserGold()));
    stageTMP->SetText(StageLabel(stage));
    SetWaveSlider(curWave, endWave);
    // Connected after the starting value is set, so that filling in the bar does not set off the
    // nudges.
    waveSlider->onValueChanged.Connect(*this, [this](float) { UpdateSliderText(); });
}

void PuzzleUIManager::SetWaveSlider(int curWave, int endWave) {
    // The range begins at the current wave, so the bar starts out empty: from wave 1 to wave 10, a
    // value of 4 is a third of the way.
    waveSlider->SetRange(static_cast<float>(curWave), static_cast<float>(endWave));
    waveSlider->SetValue(static_cast<float>(curWave));
    sliderWaveTMP->SetText(std::to_string(curWave));
    sliderBossWaveTMP->SetText(std::to_string(endWave));
}

void PuzzleUIManager::UpdateSliderText() {
    // The number comes from PuzzleManager and not from the slider, so currentWave has to be up to
    // date before the slider's value changes.
    sliderWaveTMP->SetText(std::to_string(PuzzleManager::Instance()->currentWave));
    const bool isLast = waveSlider->Value() >= waveSlider->MaxValue();
    waveStarIcon->SetActive(!isLast);
    // The star would stand under the last wave's disc, so its number steps aside from it.
    Object& number = sliderWaveTMP->Owner();
    number.SetLocalPosition({isLast ? kNumberBesideLastWave : 0, number.LocalPosition().y, 0});
    Nudge(*waveStarIcon);
    Nudge(number);
}

void PuzzleUIManager::UpdateMatchBuffTMP(int matchCount) {
    // Three matches read as +30%.
    matchBuffTMP->SetText(fmt::format("+{}%", matchCount * kPercentALine));
    ShowMatchBuff();
}

void PuzzleUIManager::ShowMatchBuff() {
    matchBuffRectTrf->SetLocalScale(1).SetActive(true);
    // Two yoyo loops take the label up to 1.2 and back to 1, in one second altogether.
    tween::Scale(*matchBuffRectTrf, 1.2f, 0.5f).SetEase(Ease::OutQuart).SetLoops(2, Loop::Yoyo);
}

void PuzzleUIManager::SetBossHpSlider(float hp) {
    // The full hit points are both the maximum and the starting value; later updates change only
    // the value.
    bossHpSlider->SetRange(0, hp);
    bossHpSlider->SetValue(hp);
    bossHpSlider->Owner().SetActive(true);
}

void PuzzleUIManager::UpdateBossHpSlider(float hp) { bossHpSlider->SetValue(hp); }

void PuzzleUIManager::UpdateDieMonsterTMP(int count) { dieMonCntTMP->SetText(std::to_string(count)); }

void PuzzleUIManager::UpdateUserGoldTMP() {
    userGoldTMP->SetText(GroupedText(GameManager::UserGold()));
    Nudge(*goldImgTrf);
}

// ---- Banners and warnings

void PuzzleUIManager::ShowWavePanel() {
    waveTMP->SetText(fmt::format("{} WAVE", PuzzleManager::Instance()->currentWave));
    Slide(*waveRect, kWaveY, kWaveHold);
}

void PuzzleUIManager::ShowPuzzleNarPanel(int textType) {
    // Keys count from 1, so type 0 reads boss_narr_1. A type outside the known range gives an
    // empty phrase instead of a lookup.
    const bool isKnown = textType >= 0 && textType <= kNoMoveNarration;
    const std::string key = isKnown ? fmt::format("boss_narr_{}", textType + 1) : "";
    // The key is captured by copy because the function is handed on and may be called after this
    // method has returned.
    ShowPuzzleNarPhrase([key] { return key.empty() ? "" : LanguageManager::GetString(key); });
}

void PuzzleUIManager::ShowPuzzleNarPhrase(std::function<std::string()> compose) {
    theme::SetPhrase(*puzzleNarTMP, std::move(compose));
    Slide(*puzzleNarRect, kNarrationY, kNarrationHold);
}

void PuzzleUIManager::ShowWarningPanel(bool isTimer, float time) {
    tween::Kill(warningPanel->Owner());
    // An earlier fade may have stopped at any opacity, so the colour is set afresh before the new
    // one starts.
    warningPanel->SetColor(kWarningRed);
    warningPanel->Owner().SetActive(true);
    // Loops until it is killed; with a timer, the end of TimerCoro does that.
    tween::Fade(*warningPanel, 0, 0.5f).SetLoops(kForever, Loop::Yoyo);
    // The cast drops the fraction: 5.9 counts down from 5.
    if (isTimer) StartRoutine("TimerCoro", TimerCoro(static_cast<int>(time)));
}

Routine PuzzleUIManager::TimerCoro(int seconds) {
    Object& count = countdownTMP->Owner();
    count.SetActive(true);
    float clock = 0;
    // Taking 1 off the clock, and not resetting it, carries the overshoot over: a second that ends
    // at 1.03 starts the next at 0.03, so long frames do not stretch the countdown.
    for (int n = seconds; n > 0 && IsOutOfMoves(); --n, --clock) {
        countdownTMP->SetText(std::to_string(n));
        tween::Kill(count);
        tween::Scale(count.SetLocalScale(0.4f), 1, 1).SetEase(Ease::OutQuart);
        // The state is tested on each frame and not just once a number, so the warning goes as
        // soon as a shape fits again.
        for (; clock < 1 && IsOutOfMoves(); clock += Time::Delta()) {
            co_await NextFrame();
            // A monster may have walked off the cell that a shape needs.
            BlockSpawnManager::Instance()->CheckOnBoardShapeStatus();
        }
    }
    // Both endings pass through here: the time ran out, or a move turned up.
    Dismiss(count);
    Dismiss(warningPanel->Owner());
    Dismiss(*puzzleNarRect);
    // Still out of moves means that the time ran out. With a start of 0 or less the loop is
    // skipped and this is reached at once.
    if (IsOutOfMoves()) PuzzleManager::Instance()->GameOver();
}

void PuzzleUIManager::ShakeCamera(float duration, float strength, int vibrato) {
    tween::Shake(Camera::Main()->Owner(), Vec3{strength}, duration, vibrato);
}

// ---- Panels

void PuzzleUIManager::ShowStartPanel(const StageData& stage) {
    // Built from the given stage each time it is shown, before it becomes visible.
    ui::Build(*startPanel, StartWindow(*PuzzleManager::Instance(), stage));
    startPanel->SetActive(true);
}

void PuzzleUIManager::ShowGameOverPanel(bool ranOutOfMoves) {
    // Game time has stopped, so these would hang where they are.
    for (Object* passing : {waveRect, puzzleNarRect, pausePanel}) Dismiss(*passing);
    theme::SetKey(*gameOverReasonTMP, ranOutOfMoves ? "stage_over_no_moves" : "stage_over_no_hp");
    gameOverPanel->SetActive(true);
}

void PuzzleUIManager::CheckStartGameClearUI(bool isFirstClear, int oldUserLevel, int oldUserExp) {
    StartRoutine(ClearPanelCoro(isFirstClear, oldUserLevel, oldUserExp));
}

// Holds the panel back frame by frame until livingEnemyList is empty; if it already is, the panel
// comes up without a wait.
Routine PuzzleUIManager::ClearPanelCoro(bool isFirstClear, int oldUserLevel, int oldUserExp) {
    while (!EnemyManager::Instance()->livingEnemyList.empty()) co_await NextFrame();
    PlaySound(SfxType::GameClear);
    gameClearPanel->Owner().SetActive(true);
    // The panel runs this routine itself, so ClearPanelCoro ends here without waiting for it.
    gameClearPanel->StartRoutine(gameClearPanel->GameClearCoro(isFirstClear, oldUserLevel, oldUserExp));
}

}  // namespace gridhold
