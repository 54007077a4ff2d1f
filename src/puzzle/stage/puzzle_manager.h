// The stage's controller: it builds the stage from its row, keeps the state that everything else consults, and ends
// the stage. Clear and Over are final.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "foundation/data/records.h"
#include "puzzle/lines/line_rules.h"

namespace gridhold {

class PuzzleManager : public Single<PuzzleManager> {
public:
    enum class PuzzleMode { Normal, Dungeon, Test };
    enum class PuzzleState { Ready, Start, Pause, Clear, Over, Unable };

    static constexpr int totalRow = kBoardSide;
    static constexpr int totalCol = kBoardSide;
    // The preference that counts stage starts since the result panel last showed an advertisement.
    static constexpr const char* kPlayCountKey = "playCount";
    // Stored under GameManager::kTutoStepKey once the first stage's lesson has been won, where its start stored 1.
    // The lobby's tour reads both as its first chapter to come, and greets only this one as a victory.
    static constexpr int kTutoWonStep = 2;

    PuzzleMode gameMode = PuzzleMode::Normal;
    // A developer's stage, in Test mode.
    int testStage = 1;
    bool isTestMiddleBoss = false;
    bool isTestBoss = false;

    const StageData* curStageData = nullptr;
    int currentStage = 0;
    int currentWave = 0;
    int currentAtt = -1;
    int earnExp = 0;            // by kills; granted at the clear
    int matchCount = 0;         // lines broken so far
    bool isClearStage = false;  // cleared before this play
    bool isTuto = false;
    std::vector<ItemData> firstClearRewardList;
    std::vector<ItemData> normalClearRewardList;

    Object* boardParent = nullptr;
    Object* mapParent = nullptr;

    // The stage that the scene opens with; -1 for a new account, which gets the tutorial.
    static int ChosenStage();
    static std::string MapName(const StageData& stage);

    PuzzleState GameState() const { return gameState; }
    // The same, but while paused the state that it will resume to.
    PuzzleState PlayState() const { return gameState == PuzzleState::Pause ? pausedState_ : gameState; }
    // Among Ready, Start and Unable. Does nothing once the stage has ended; while paused it sets what to resume to.
    void SetGameState(PuzzleState state);
    bool HasEnded() const { return gameState == PuzzleState::Clear || gameState == PuzzleState::Over; }

    void LoadWaveInfo();
    int MatchCount() const { return matchCount; }
    // Also shows the bonus.
    void SetMatchCount(int count);
    // Not the tutorial, which has no game state, nor a developer's stage.
    bool GrantsRewards() const;
    void GameClear();
    void GameOver();

    // 1.5 for the stronger attribute on the weaker, 0.5 the other way round, and 1 otherwise.
    static float CheckSynastry(int atkAttNum, int defAttNum);

    // ---- The controls

    void ClickStart();
    void PauseGame();
    void CancelPause();
    void Restart();
    void GoLobby();
    void LoadNextStage();
    bool HasNextStage() const;
    void EarnGold(int gold);

private:
    void OnStart() override;
    Routine StageCoro();
    bool LoadStageInfo();
    void LoadStage();
    void LoadRewardData();
    void LoadMapData() const;
    void LoadEnemySpawnData() const;
    void LoadStageBlockSpawnData() const;
    void GenerateBoard();
    void GrantClearRewards() const;
    void LeaveFor(const std::string& scene);

    PuzzleState gameState = PuzzleState::Ready;
    PuzzleState pausedState_ = PuzzleState::Ready;
    bool isLeaving_ = false;
    bool isLessonStage_ = false;  // isTuto ends with the lesson, this with the stage
};

}  // namespace gridhold
