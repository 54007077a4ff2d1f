// The stage's display: counters, bars, banners, warnings and panels. It decides nothing, except that the no-move
// countdown ends the stage.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace gridhold {

namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui

class GameClearUIHandler;
struct StageData;

class PuzzleUIManager : public Single<PuzzleUIManager> {
public:
    // For ShowPuzzleNarPanel; the bosses' three are 0 to 2.
    static constexpr int kNoMoveNarration = 3;
    // The band of counters across the top of the canvas, which hides what lies under it.
    static constexpr float kTopBarHeight = 190;

    // The highest canvas height at which the field is in plain view.
    static float FieldTop();
    // What else of the display lies over the field just now, on the canvas.
    std::vector<Box2> CoveredField() const;

    GameClearUIHandler* gameClearPanel = nullptr;
    Object* gameOverPanel = nullptr;
    Object* pausePanel = nullptr;
    Object* startPanel = nullptr;  // empty until the stage is known
    ui::Image* warningPanel = nullptr;
    ui::Text* countdownTMP = nullptr;
    Object* missionParent = nullptr;  // fills the canvas, above the counters and below the panels

    ui::Button* nextStgeBtn = nullptr;
    std::vector<ui::Button*> retryBtns;
    Object* refreshObj = nullptr;
    Object* waveCounters = nullptr;  // the wave slider and the defeated monsters

    ui::Text* userGoldTMP = nullptr;
    ui::Text* stageTMP = nullptr;
    ui::Text* waveTMP = nullptr;
    ui::Text* sliderWaveTMP = nullptr;
    ui::Text* sliderBossWaveTMP = nullptr;
    ui::Text* dieMonCntTMP = nullptr;
    ui::Text* matchBuffTMP = nullptr;
    ui::Text* puzzleNarTMP = nullptr;
    ui::Text* gameOverReasonTMP = nullptr;

    Object* waveRect = nullptr;
    Object* puzzleNarRect = nullptr;
    Object* matchBuffRectTrf = nullptr;
    Object* goldImgTrf = nullptr;
    Object* goldTargetTrf = nullptr;  // a point of the world that the camera sees behind the gold icon
    Object* waveStarIcon = nullptr;

    ui::Slider* waveSlider = nullptr;
    ui::Slider* bossHpSlider = nullptr;  // switching its object off hides the whole bar
    ui::Slider* userHpSlider = nullptr;  // its figures follow its range and value by themselves

    void SetGameUI(int stage, int curWave, int endWave);
    void ShowStartPanel(const StageData& stage);
    void ShowGameOverPanel(bool ranOutOfMoves);
    void ShowWavePanel();
    void ShowPuzzleNarPanel(int textType);
    // The same banner, with a text that follows the language.
    void ShowPuzzleNarPhrase(std::function<std::string()> compose);
    void ShowWarningPanel(bool isTimer, float time);
    void UpdateMatchBuffTMP(int matchCount);
    void SetBossHpSlider(float hp);
    void UpdateBossHpSlider(float hp);
    void UpdateDieMonsterTMP(int count);
    void UpdateUserGoldTMP();
    void ShakeCamera(float duration, float strength, int vibrato);
    // Opens the result panel once no enemy is left.
    void CheckStartGameClearUI(bool isFirstClear, int oldUserLevel, int oldUserExp);

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetWaveSlider(int curWave, int endWave);
    void UpdateSliderText();
    void ShowMatchBuff();
    Routine TimerCoro(int seconds);
    Routine ClearPanelCoro(bool isFirstClear, int oldUserLevel, int oldUserExp);
};

}  // namespace gridhold
