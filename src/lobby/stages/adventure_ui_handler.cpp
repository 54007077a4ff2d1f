/*
 * Drives the stage select. OnCreate picks the first stage not yet cleared, Browse moves from there
 * within limits, and both end in UpdateStageInfo, which redraws everything from currentStage and
 * copies the number to GameManager. StartAdventureMode spends the energy and loads the puzzle
 * scene.
 */
#include "lobby/stages/adventure_ui_handler.h"

#include "engine/tween/tween.h"
#include "foundation/data/list_text.h"
#include "foundation/flow/loading_manager.h"
#include "foundation/services/language_manager.h"
#include "foundation/services/sound_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/cards.h"
#include "foundation/widgets/widgets.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "lobby/stages/stage_boxes.h"

namespace gridhold {
namespace {

constexpr Color kLockedTint = Color::Hex(0x8078b0);
constexpr float kSlideDistance = 160;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void AdventureUIHandler::OnCreate() {
    // A negative maxClearStage counts as no stage cleared, so browsing starts at stage 1.
    userLastStage = std::max(0, DataManager::Instance()->myPlayData.maxClearStage);
    currentStage = std::min(userLastStage + 1, CONSTANTS::maxStage);
    UpdateStageInfo();
}

// With stage 4 cleared, stage 5 can be played and stage 6 can be looked at but not started. Near
// the end the limit is maxStage.
int AdventureUIHandler::LastBrowsableStage() const { return std::min(userLastStage + 2, CONSTANTS::maxStage); }

void AdventureUIHandler::Browse(int step) {
    currentStage = std::clamp(currentStage + step, 1, LastBrowsableStage());
    UpdateStageInfo();

    Object& island = mapImage->Owner();
    tween::Kill(island);
    // The island starts on the side that the step points to, 160 to the right for 1 and to the
    // left for -1, and slides to the centre. The kill above stops an earlier slide from pulling
    // against this one.
    island.SetLocalPosition({static_cast<float>(step) * kSlideDistance, 0, 0});
    tween::LocalMoveX(island, 0, kSlideSeconds).SetEase(Ease::OutBack);
}

void AdventureUIHandler::UpdateStageInfo() {
    GameManager::Instance()->currentStage = currentStage;
    curStageData = DataManager::Instance()->dataTable.GetStageData(currentStage);
    const StageData& row = *curStageData;
    // Only the stage right after the last cleared one, and those before it, are open: with 4
    // cleared, 5 > 5 is false and 6 > 5 is true.
    const bool locked = currentStage > userLastStage + 1;

    const UIConfig& uIConfig = Content().uiConfig;
    sky->SetPicture("stage_sky_" + std::to_string(row.mapAtt));
    titleBg->SetPicture(uIConfig.mapTitleBg[row.mapAtt]);
    mapImage->SetPicture((locked ? uIConfig.mapLockSprite : uIConfig.mapSprite)[row.MapIndex()]);
    mapImage->SetColor(locked ? kLockedTint : kWhite);
    mapGlow->SetColor(Mix(theme::kAttributeTones[row.mapAtt].Light(), kWhite, 0.75f).WithAlpha(locked ? 0.15f : 0.6f));
    // Stage and name are captured by value, so the phrase does not depend on currentStage, which
    // browsing changes.
    theme::SetPhrase(*mapTitle, [stage = currentStage, name = row.mapNameID] {
        return fmt::format("{}. {}", stage, LanguageManager::GetString(name));
    });
    userWaveInfoTMP->SetText(fmt::format("Max Wave: 0/{}", row.totalWave));
    ShowShapes();

    stgLeftBtn->SetActive(currentStage > 1);
    stgRightBtn->SetActive(currentStage < LastBrowsableStage());
    startBtn->SetActive(!locked);
    lockIcon->SetActive(locked);
    lockNote->SetActive(locked);
}

void AdventureUIHandler::ShowShapes() {
    // The previews of the last stage must go first, even when random blocks leave nothing to
    // build.
    blockInfoRectTrf->DestroyChildren();
    rndTMP->SetActive(curStageData->isRndBlkSpawn);
    if (curStageData->isRndBlkSpawn) return;
    for (const int shapeID : SplitInts(curStageData->sBlockID)) {
        ui::Build(*blockInfoRectTrf, theme::GetShapeBlockUI(shapeID, curStageData->mapAtt, kPreviewSize).Name("Shape"));
    }
}

void AdventureUIHandler::StartAdventureMode() {
    // A slow frame can bring both halves of a double tap before the scene changes.
    if (isLeaving_ || !GameManager::CanConsumeCurrency(ItemId::kEnergy, CONSTANTS::startEnergyPrice)) return;
    isLeaving_ = true;
    DataManager& store = *DataManager::Instance();
    // This must come before the energy is spent. At 30 of 30 the charge time is saved now; at 29
    // of 30 it is left alone, so a charge already under way is not restarted.
    if (store.myPlayData.energy >= store.myPlayData.maxEnergy) store.SaveUserEnergyChargeTime();
    GameManager::UpdateCurrency(ItemId::kEnergy, -CONSTANTS::startEnergyPrice);
    SoundManager::Instance()->StopBgm();
    LoadingManager::LoadScene(SceneName::kPuzzle);
}

void AdventureUIHandler::OnClickBoxRewardButton() {
    stgBoxRewardUI->Owner().SetActive(true);
    stgBoxRewardUI->OpenStageBoxRewardPop(curStageData->bItemID, curStageData->bItemCnt);
}

// Closes whichever tab is open, since CloseTabUI goes by targetIndex.
void AdventureUIHandler::CloseMonsterUI() { LobbyUIManager::Instance()->CloseTabUI(); }

}  // namespace gridhold
