/*
 * Runs a stage from its opening to the change of scene. StageCoro reads the stage's row, loads
 * everything that depends on it, waits for the start and sets the enemies going; GameClear or
 * GameOver then ends the stage, and the leaving methods load the next scene. The shared gameState
 * gates it all: once HasEnded holds, later changes are refused, and pausedState_ keeps the real
 * state during a pause. LoadStageInfo has to succeed before LoadStage, whose loaders dereference
 * curStageData.
 */
#include "puzzle/stage/puzzle_manager.h"

#include "battle/enemy_manager.h"
#include "battle/player_manager.h"
#include "battle/spawn_plan.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/render/scenery.h"
#include "engine/ui/controls.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/flow/scene_names.h"
#include "foundation/services/ads_manager.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/popup_manager.h"
#include "foundation/services/sound_manager.h"
#include "foundation/services/utils.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "puzzle/board/board_cell.h"
#include "puzzle/board/game_play.h"
#include "puzzle/display/puzzle_ui_manager.h"
#include "puzzle/supply/block_spawn_manager.h"
#include "puzzle/tutorial/puzzle_tuto_manager.h"

namespace gridhold {
namespace {

constexpr float kTestDelay = 2;
constexpr float kCellHeight = -0.04f;
constexpr int kGameOverAdPercent = 33;
// By attribute: the one that it is strong against.
constexpr std::array<int, Attribute::kCount> kPrey{Attribute::Electric, Attribute::Fire, Attribute::Ground,
                                                   Attribute::Wind, Attribute::Water};

PuzzleUIManager& Display() { return *PuzzleUIManager::Instance(); }

// Checks before it deducts, so a refusal costs nothing. Energy equal to the price is enough and
// leaves 0.
bool PayForAStage() {
    if (GameManager::UserEnergy() < CONSTANTS::startEnergyPrice) return false;
    GameManager::SetUserEnergy(GameManager::UserEnergy() - CONSTANTS::startEnergyPrice);
    return true;
}

}  // namespace

// Damage factor of one attribute against another. Attribute 0 hitting kPrey[0] gives 1.5, the
// reverse gives 0.5, and unrelated pairs give 1. The range check comes before the table is
// indexed, so an attribute of -1 is simply neutral.
float PuzzleManager::CheckSynastry(int atkAttNum, int defAttNum) {
    const auto beats = [](int a, int b) { return a >= 0 && a < Attribute::kCount && kPrey[a] == b; };
    return beats(atkAttNum, defAttNum) ? 1.5f : beats(defAttNum, atkAttNum) ? 0.5f : 1;
}

// Without a GameManager the choice falls back to the highest cleared stage. A negative result
// stands for the lesson.
int PuzzleManager::ChosenStage() {
    const GameManager* game = GameManager::Instance();
    return game ? game->currentStage : DataManager::Instance()->myPlayData.maxClearStage;
}

// Used by the warm-up and by LoadMapData alike, so both name the same map: mapAtt 2 with mapType 1
// gives "stage_2_1".
std::string PuzzleManager::MapName(const StageData& stage) {
    return fmt::format("stage_{}_{}", stage.mapAtt, stage.mapType);
}

// ---- Opening

void PuzzleManager::OnStart() {
    if (gameMode != PuzzleMode::Dungeon) StartRoutine(StageCoro());
}

Routine PuzzleManager::StageCoro() {
    const bool isTest = gameMode == PuzzleMode::Test;
    if (isTest) {
        co_await WaitForSeconds(kTestDelay);
    } else {
        // Counts the play that GameClearCoro later checks for an advertisement. Test runs are left
        // out, and the sum stops at the limit instead of overflowing.
        Prefs::SetInt(kPlayCountKey, SaturatingAdd(Prefs::GetInt(kPlayCountKey), 1));
    }
    if (!LoadStageInfo()) {
        LeaveFor(SceneName::kLobby);
        co_return;
    }
    LoadStage();

    // The lesson skips the start panel and the usual spawning of blocks and enemies, and leaves
    // the course of the stage to PuzzleTutoManager.
    if (isTuto) {
        gameState = PuzzleState::Start;
        BlockSpawnManager::Instance()->GetUserDeckShapeObject();
        PuzzleTutoManager::Instance()->TutoChapter1();
        co_return;
    }
    BlockSpawnManager::Instance()->StartBlockSpawner();
    if (!isTest) PlayerManager::Instance()->LoadUserMonsterDeck();
    // ClickStart brings about the state awaited below. A pause taken first keeps the loop waiting
    // until CancelPause restores the state.
    Display().ShowStartPanel(*curStageData);
    while (gameState != PuzzleState::Start) co_await NextFrame();

    if (isTest && isTestBoss) {
        EnemyManager::Instance()->TestBossEnemySpawn();
    } else {
        EnemyManager::Instance()->StartSpawnEnemy();
    }
}

bool PuzzleManager::LoadStageInfo() {
    DataManager& data = *DataManager::Instance();
    // testStage counts only in a test without a GameManager; otherwise the ordinary choice
    // applies.
    const int chosen = gameMode == PuzzleMode::Test && !GameManager::Instance() ? testStage : ChosenStage();
    // A choice of -1 sets both lesson flags and is then clamped to stage 0, whose row the lesson
    // uses.
    isTuto = isLessonStage_ = chosen < 0;
    currentStage = std::max(chosen, 0);
    // Read before the lesson records stage 0 as cleared further down, so that record cannot cost
    // the player the first-clear reward.
    isClearStage = currentStage <= data.myPlayData.maxClearStage;
    curStageData = data.dataTable.GetStageData(currentStage);
    if (!curStageData) {
        Log::Error("There is no stage {}", currentStage);
        return false;
    }
    currentAtt = curStageData->mapAtt;

    if (isTuto) {
        data.SaveStageClear(0);
        Prefs::SetInt(GameManager::kTutoStepKey, 1);
        for (ui::Button* retry : Display().retryBtns) retry->SetInteractable(false);
        Display().refreshObj->SetActive(false);
    }
    Display().nextStgeBtn->SetInteractable(HasNextStage());
    Display().SetGameUI(currentStage, 1, curStageData->totalWave);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(StageMusic(currentAtt));
    return true;
}

void PuzzleManager::LoadStage() {
    LoadRewardData();
    LoadMapData();
    LoadEnemySpawnData();
    LoadStageBlockSpawnData();
    GenerateBoard();

    // The experience that the user's level requires also serves as the hit points, for the player
    // and the block spawners alike.
    const int hp = DataManager::GetUserLevelMaxExp(GameManager::UserLevel());
    PlayerManager::Instance()->SetUserHP(hp);
    BlockSpawnManager::Instance()->SetBlockSpawnerHp(hp);
}

void PuzzleManager::LoadMapData() const { mapParent->AddChild("Map").Add<Scenery>(MapName(*curStageData)); }

void PuzzleManager::LoadEnemySpawnData() const {
    EnemyManager::Instance()->curEnemySpawnData = SpawnPlanOf(*curStageData);
}

void PuzzleManager::LoadStageBlockSpawnData() const {
    InGameBlockSpawnData& supply = BlockSpawnManager::Instance()->curBlockSpawnData;
    if (curStageData->isRndBlkSpawn) {
        supply.ConvertRandomBlockSpawnData(curStageData->rndSpawnBlkAtt, curStageData->sBlockLevel);
    } else {
        supply.ConvertNormalBlockSpawnData(curStageData->sBlockID, curStageData->sBlockLevel);
    }
}

void PuzzleManager::LoadRewardData() {
    // Left unfilled on a stage cleared before, so GrantClearRewards can pass the list on without
    // asking.
    if (!isClearStage) firstClearRewardList = ItemsOf(curStageData->fClearItemID, curStageData->fClearItemCnt);
    normalClearRewardList = ItemsOf(curStageData->nClearItemID, curStageData->nClearItemCnt);
}

void PuzzleManager::GenerateBoard() {
    // Cells are appended row by row, so in a grid that starts empty the cell at row 1, column 2
    // has index totalCol + 2.
    for (int row = 0; row < totalRow; ++row) {
        for (int col = 0; col < totalCol; ++col) {
            Object& cell = boardParent->AddChild(fmt::format("BoardCell-{}-{}", row, col));
            cell.SetPosition({Utils::GetMoveXPos(col), kCellHeight, Utils::GetMoveZPos(row)});
            GamePlay::Instance()->boardGrid.push_back(&BoardCell::Build(cell, row, col));
        }
    }
}

// ---- Playing

void PuzzleManager::SetGameState(PuzzleState state) {
    // During a pause the new state goes into pausedState_ and takes effect on resuming, so a
    // change cannot lift the pause. After the end it is dropped.
    if (!HasEnded()) (gameState == PuzzleState::Pause ? pausedState_ : gameState) = state;
}

void PuzzleManager::ClickStart() {
    // The visible panel is the guard: a second click finds it hidden and does nothing.
    if (!Display().startPanel->IsActiveSelf()) return;
    Display().startPanel->SetActive(false);
    SetGameState(PuzzleState::Start);
}

void PuzzleManager::LoadWaveInfo() {
    ++currentWave;
    Display().ShowWavePanel();
    Display().waveSlider->SetValue(static_cast<float>(currentWave));
}

void PuzzleManager::SetMatchCount(int count) {
    matchCount = count;
    Display().UpdateMatchBuffTMP(count);
}

void PuzzleManager::EarnGold(int gold) { GameManager::UpdateCurrency(ItemId::kGold, gold); }

void PuzzleManager::PauseGame() {
    // A second pause would store Pause itself as the state to return to, and CancelPause could
    // then not resume play.
    if (HasEnded() || gameState == PuzzleState::Pause) return;
    pausedState_ = std::exchange(gameState, PuzzleState::Pause);
    Display().pausePanel->SetActive(true);
    Time::SetScale(0);
}

void PuzzleManager::CancelPause() {
    if (gameState != PuzzleState::Pause) return;
    gameState = pausedState_;
    Display().pausePanel->SetActive(false);
    Time::SetScale(1);
}

// ---- Ending

bool PuzzleManager::GrantsRewards() const { return gameMode != PuzzleMode::Test && GameManager::Instance(); }

void PuzzleManager::GameClear() {
    if (HasEnded()) return;
    // The last enemy can fall in the very frame in which the pause began.
    CancelPause();
    gameState = PuzzleState::Clear;

    DataManager& data = *DataManager::Instance();
    if (currentStage > data.myPlayData.maxClearStage) data.SaveStageClear(currentStage);
    if (isLessonStage_) Prefs::SetInt(GameManager::kTutoStepKey, kTutoWonStep);
    // Level and experience are copied before the rewards change them, since the result panel
    // animates from the old values.
    const int oldUserLevel = data.myPlayData.level;
    const int oldUserExp = data.myPlayData.levelExp;
    if (GrantsRewards()) GrantClearRewards();
    // isClearStage dates from loading, so it still tells a first clear although the record was
    // updated above.
    Display().CheckStartGameClearUI(!isClearStage, oldUserLevel, oldUserExp);
}

void PuzzleManager::GrantClearRewards() const {
    DataManager& data = *DataManager::Instance();
    GameManager::EarnUserExp(earnExp);
    data.EarnItem(firstClearRewardList);
    data.EarnItem(normalClearRewardList);
    data.SaveUserItemList();
    // Gives back the amount that PayForAStage takes for a stage.
    GameManager::SetUserEnergy(SaturatingAdd(GameManager::UserEnergy(), CONSTANTS::startEnergyPrice));
}

void PuzzleManager::GameOver() {
    if (HasEnded()) return;
    // Stops the running effects first, or it would cut off the game-over sound as well.
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSfx();
    PlaySound(SfxType::GameOver);
    Time::SetScale(0);
    // Has to be worked out before gameState becomes Over. A player with no hit points left counts
    // as beaten, even if no move remained either.
    const bool ranOutOfMoves = PlayState() == PuzzleState::Unable && PlayerManager::Instance()->userHp > 0;
    gameState = PuzzleState::Over;
    Display().ShowGameOverPanel(ranOutOfMoves);
    AdsManager* ads = AdsManager::Instance();
    if (Random::Range(0, 100) < kGameOverAdPercent && ads) ads->ShowInterstitialAd();
}

// ---- Leaving

bool PuzzleManager::HasNextStage() const { return GameManager::Instance() && currentStage < CONSTANTS::maxStage; }

void PuzzleManager::GoLobby() {
    if (!isLeaving_) LeaveFor(SceneName::kLobby);
}

void PuzzleManager::Restart() {
    // Checked before paying, so a second press while the scene changes is not charged.
    if (isLeaving_) return;
    if (PayForAStage()) return LeaveFor(SceneName::kPuzzle);
    PopupManager::Instance()->Show1ButtonNotice(LanguageManager::GetString("notice"),
                                                LanguageManager::GetString("notice_no_energy"));
}

void PuzzleManager::LoadNextStage() {
    // Payment is the last condition because it deducts; the others must have passed by then.
    if (isLeaving_ || !HasNextStage() || !PayForAStage()) return;
    // The next scene reads its stage from here through ChosenStage.
    GameManager::Instance()->currentStage = currentStage + 1;
    LeaveFor(SceneName::kPuzzle);
}

void PuzzleManager::LeaveFor(const std::string& scene) {
    isLeaving_ = true;
    // A pause or a lost stage leaves the time scale at 0, which would carry over into the next
    // scene.
    Time::SetScale(1);
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBgm();
    LoadingManager::LoadScene(scene);
}

}  // namespace gridhold
