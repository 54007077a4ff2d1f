/*
 * Plays the result of a cleared stage as a chain of routines: the experience bar fills, a level-up
 * may step in, the reward tiles fly in, and the buttons come last. SetRewardItemSlot queues hidden
 * tiles in rewardItemSlotList, and RewardCoro empties that queue and animates them. The old level
 * and experience are passed in because the store already holds the new ones. The advertisement's
 * bonus runs later, through the same queue.
 */
#include "puzzle/result/game_clear_ui_handler.h"

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/services/ads_manager.h"
#include "foundation/services/sound_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/item_slot.h"
#include "puzzle/stage/puzzle_manager.h"

namespace gridhold {
namespace {

constexpr float kFillSeconds = 1;
constexpr float kLevelStepSeconds = 1;
constexpr float kLevelUpLingerSeconds = 2;
constexpr float kTileSize = 150;
constexpr float kTileInterval = 0.1f;
constexpr float kFlySeconds = 0.2f;
const Vec3 kFlyFrom{-400, 400, 0};
constexpr float kBonusDelay = 0.5f;
constexpr int kPlaysWithoutAd = 4;

void RewardSlotAnimation(Object& tile) {
    tile.SetLocalPosition(kFlyFrom).SetLocalScale(1.5f).SetActive(true);
    tween::Scale(tile, 1, kFlySeconds);
    tween::LocalMove(tile, Vec3{0}, kFlySeconds).OnComplete([] { PlaySound(SfxType::PlaceBlock); });
}

void Stamp(Object& element) { tween::Scale(element.SetLocalScale(1.8f), 1, 0.35f).SetEase(Ease::OutBack); }

}  // namespace

Routine GameClearUIHandler::GameClearCoro(bool isFirstClear, int oldUserLevel, int oldUserExp) {
    const PuzzleManager& stage = *PuzzleManager::Instance();
    const bool wasGranted = stage.GrantsRewards();
    Stamp(*clearIconTrf);
    expSection->SetActive(wasGranted);
    adButton->SetActive(wasGranted);
    practiceNote->SetActive(!wasGranted);

    if (wasGranted) {
        // Awaited, so the stage's own tiles are not queued until the level-up panel has closed.
        co_await SetUserLevelCoro(stage.earnExp, oldUserLevel, oldUserExp);
        if (isFirstClear) ShowRewardRow(stage.firstClearRewardList, firstClearRow);
        ShowRewardRow(stage.normalClearRewardList, clearRow);
        co_await RewardCoro();
    } else {
        co_await WaitForSeconds(kFillSeconds);
    }
    buttonSpace->SetActive(true);

    // StageCoro counts plays as they open, lost ones too, but an advertisement is tried only here,
    // after a clear. A count of 4 passes, 5 shows one and starts again from 0.
    if (Prefs::GetInt(PuzzleManager::kPlayCountKey) > kPlaysWithoutAd) {
        Prefs::SetInt(PuzzleManager::kPlayCountKey, 0);
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd();
    }
}

Routine GameClearUIHandler::SetUserLevelCoro(int earnExp, int oldUserLevel, int oldUserExp) {
    // A clear grants one level at most, however much was earned.
    const int newLevel = GameManager::UserLevel();
    // What the old level needed, and so the point at which the bar wraps to the new level.
    const auto need = static_cast<float>(DataManager::GetUserLevelMaxExp(oldUserLevel));
    earnExpTMP->SetText(fmt::format("+{} EXP", GroupedText(earnExp)));

    for (float time = 0; time < kFillSeconds && earnExp > 0; time += Time::Delta()) {
        const float exp = static_cast<float>(oldUserExp) + static_cast<float>(earnExp) * time / kFillSeconds;
        // With 80 of 90 held and 40 earned, half a second gives 100: the new level is shown with
        // 10.
        const bool hasPassed = newLevel > oldUserLevel && exp >= need;
        ShowExp(hasPassed ? newLevel : oldUserLevel, hasPassed ? exp - need : exp);
        co_await NextFrame();
    }
    // The loop stops short of the full amount, and is skipped when nothing was earned, so the
    // stored value settles the display.
    ShowExp(newLevel, static_cast<float>(DataManager::Instance()->myPlayData.levelExp));
    if (newLevel > oldUserLevel) co_await LevelUpCoro(oldUserLevel, newLevel);
}

void GameClearUIHandler::ShowExp(int level, float exp) {
    const int need = DataManager::GetUserLevelMaxExp(level);
    userLevelTMP->SetText(std::to_string(level));
    userExpSlider->SetRange(0, static_cast<float>(need));
    userExpSlider->SetValue(exp);
    userExpTMP->SetText(GroupedText(RoundHalfEven(exp)) + " / " + GroupedText(need));
}

Routine GameClearUIHandler::LevelUpCoro(int fromLevel, int toLevel) {
    userNewlevelTMP->SetText(std::to_string(fromLevel));
    levelUpPanel->SetActive(true);
    co_await WaitForSeconds(kLevelStepSeconds);

    userNewlevelTMP->SetText(std::to_string(toLevel));
    Stamp(userNewlevelTMP->Owner());
    PlaySound(SfxType::SpecialAttack);
    SetRewardItemSlot(DataManager::GetUserLevelUpReward(toLevel), *levelUpRewardRectTrf);
    // Not awaited, so Continue appears while the tiles are still flying.
    StartRoutine(RewardCoro());
    continueBtn->SetActive(true);
    // Ends after two seconds, or sooner when OnClickContinueButton hides the panel.
    for (float time = 0; time < kLevelUpLingerSeconds && levelUpPanel->IsActiveSelf(); time += Time::Delta()) {
        co_await NextFrame();
    }
    levelUpPanel->SetActive(false);
}

void GameClearUIHandler::SetRewardItemSlot(const std::vector<ItemData>& items, Object& row) {
    for (const ItemData& item : items) {
        // Only the slotRect part is hidden; RewardSlotAnimation shows it when the tile's turn
        // comes.
        rewardItemSlotList.emplace_back(&AddItemSlot(row, item, kTileSize))->slotRect->Owner().SetActive(false);
    }
}

void GameClearUIHandler::ShowRewardRow(const std::vector<ItemData>& items, const RewardRow& row) {
    SetRewardItemSlot(items, *row.tiles);
    row.section->SetActive(!items.empty());
}

Routine GameClearUIHandler::RewardCoro() {
    // Empties the queue before the first wait, so tiles added meanwhile belong to the next run and
    // none flies twice.
    const std::vector<ItemSlot*> tiles = std::exchange(rewardItemSlotList, {});
    for (const ItemSlot* tile : tiles) {
        RewardSlotAnimation(tile->slotRect->Owner());
        co_await WaitForSeconds(kTileInterval);
    }
}

void GameClearUIHandler::OnClickClearAdsButton() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowStageClearAds();
}

// Granted at once: a player who leaves before the tiles have flown in has still watched it.
void GameClearUIHandler::ResultStageClearRewardAds() {
    // The button doubles as the guard: it is hidden by the first grant, and from the start when
    // the stage grants nothing, so a repeated call adds nothing.
    if (!adButton->IsActive()) return;
    adButton->SetActive(false);
    DataManager::Instance()->EarnItem(PuzzleManager::Instance()->normalClearRewardList);
    DataManager::Instance()->SaveUserItemList();
    StartRoutine(BonusRewardCoro());
}

Routine GameClearUIHandler::BonusRewardCoro() {
    co_await WaitForSeconds(kBonusDelay);
    ShowRewardRow(PuzzleManager::Instance()->normalClearRewardList, bonusRow);
    co_await RewardCoro();
}

}  // namespace gridhold
