/*
 * Sells block summons for tickets, gems or a watched ad, and shows what was drawn. Paid and ad
 * draws meet in GachaBlock, which draws and saves the blocks first and starts the coroutine
 * afterwards: the show, the cards laid out face down, then their turning. summonType picks the
 * kind, and through Kind() the prices, odds and free time. Button prices are worked out in
 * advance, so a change of kind or holdings has to be followed by SetSummonButton. canClose keeps
 * the result window open until each card has been told to turn.
 */
#include "lobby/blocks/block_summon_handler.h"

#include "engine/core/format.h"
#include "foundation/services/ads_manager.h"
#include "foundation/store/data_manager.h"
#include "foundation/store/game_manager.h"
#include "foundation/widgets/widgets.h"
#include "lobby/blocks/block_gacha_slot.h"
#include "lobby/blocks/block_summon_directing.h"
#include "lobby/blocks/block_ui_handler.h"
#include "lobby/blocks/summon_kinds.h"
#include "lobby/collection/cooldown.h"
#include "lobby/collection/draws.h"
#include "lobby/collection/gacha_information.h"
#include "lobby/shell/lobby_ui_manager.h"
#include "lobby/widgets/spend_button.h"

namespace gridhold {
namespace {

constexpr int kBundle = 5;
constexpr int kBundlePricedAs = 4;  // in gems; tickets have no discount
constexpr float kOtherKindAlpha = 0.2f;
constexpr float kTurnInterval = 0.1f;
constexpr const char* kCountdownRoutine = "CheckFreeSummonTimeCoro";

constexpr Vec2 kLoneCardPlace{0, 45};
constexpr float kLoneCardScale = 1.8f;
constexpr std::array<Vec2, kBundle> kCardPlaces{{{-280, 200}, {0, 200}, {280, 200}, {-140, -200}, {140, -200}}};

int Held(int itemID) { return DataManager::Instance()->myPlayData.ItemCount(itemID); }

void SetPrice(SpendButton& button, ItemData inTickets, int inGems) {
    // Tickets are taken when they cover the whole price, and never mixed with gems: with 4 tickets
    // in hand a bundle is priced in gems.
    const ItemData price = Held(inTickets.id) >= inTickets.itemCount ? inTickets : ItemData{ItemId::kGem, inGems};
    button.SetSpendButton(price.id, price.itemCount, Content().itemConfig.GetItemData(price.id)->itemIcon);
}

}  // namespace

void BlockSummonHandler::OnCreate() {
    Object& windows = *LobbyUIManager::Instance()->popOverlayCanvas;
    directing = ui::Build(windows, ui::Box().With<BlockSummonDirecting>()).Get<BlockSummonDirecting>();
    rewardPop = &ui::Build(windows, RewardWindow());
    summonOneBtn->SetClickEvent(Bind(*this, &BlockSummonHandler::OnClickOneSummonButton));
    summonFiveBtn->SetClickEvent(Bind(*this, &BlockSummonHandler::OnClickFiveSummonButton));
    AdsManager::Instance()->ResultBlockSummonRewardAd.Connect(
        *this, Bind(*this, &BlockSummonHandler::ResultBlockSummonRewardAd));
    ShowKind();
}

const SummonKind& BlockSummonHandler::Kind() const { return kSummonKinds[summonType]; }

void BlockSummonHandler::OpenSummonHandler() {
    LoadBlockSummonData();
    SetSummonButton();
    CheckFreeSummonTime();
}

void BlockSummonHandler::ChoiceBlockSummonType(int choiceType) {
    // exchange stores the new kind and returns the old, so choosing the current one again changes
    // nothing.
    if (std::exchange(summonType, choiceType) == choiceType) return;
    ShowKind();
    SetSummonButton();
    CheckFreeSummonTime();
}

void BlockSummonHandler::ShowKind() {
    for (int type : {Normal, High}) {
        summonImages[type]->SetActive(type == summonType);
        summonLightArr[type]->SetActive(type == summonType);
        summonGroups[type]->SetAlpha(type == summonType ? 1 : kOtherKindAlpha);
    }
}

void BlockSummonHandler::LoadBlockSummonData() {
    for (int type : {Normal, High}) summonItemCntText[type]->SetText(std::to_string(Held(kSummonKinds[type].itemID)));
}

void BlockSummonHandler::SetSummonButton() {
    SetPrice(*summonOneBtn, {Kind().itemID, 1}, Kind().summonCost);
    // At a summon cost of 100 a bundle asks for 5 tickets or 400 gems.
    SetPrice(*summonFiveBtn, {Kind().itemID, kBundle}, kBundlePricedAs * Kind().summonCost);
}

void BlockSummonHandler::OnClickOneSummonButton(int priceType, int priceValue) { BuyDraws(1, priceType, priceValue); }

void BlockSummonHandler::OnClickFiveSummonButton(int priceType, int priceValue) {
    BuyDraws(kBundle, priceType, priceValue);
}

void BlockSummonHandler::BuyDraws(int count, int priceType, int priceValue) {
    // Room is checked before payment, so that a full inventory costs nothing.
    if (!blockUIHandler->CanBlockSummon(count) || !DataManager::Instance()->CanMakeBlocks(count)) return;
    // Tickets that have gone since the button was priced buy nothing; the button then asks for gems.
    if (priceType == Kind().itemID && Held(priceType) < priceValue) return OpenSummonHandler();
    if (!GameManager::CanConsumeCurrency(priceType, priceValue)) return;
    DataManager::Instance()->ConsumeOneItem(priceType, priceValue);
    GachaBlock(count);
}

void BlockSummonHandler::OnClickAdsButton() {
    if (blockUIHandler->CanBlockSummon(1) && DataManager::Instance()->CanMakeBlocks(1)) {
        AdsManager::Instance()->ShowBlockSummonAds();
    }
}

void BlockSummonHandler::ResultBlockSummonRewardAd(const AdReward&) {
    // Checked again, as the inventory may have changed while the ad ran.
    if (!DataManager::Instance()->CanMakeBlocks(1)) return;
    // Handed to the save, so that the countdown is taken up again from the new time; until then
    // FreeSecondsLeft would still see the old one.
    const Action saved = Bind(*this, &BlockSummonHandler::CheckFreeSummonTime);
    if (summonType == Normal)
        DataManager::Instance()->SaveUserFreeNormalSummonTime(saved);
    else
        DataManager::Instance()->SaveUserFreeHighSummonTime(saved);
    GachaBlock(1);
}

int BlockSummonHandler::FreeSecondsLeft() const {
    // freeTime is a pointer to a member of myPlayData, so both kinds share this line while reading
    // their own time.
    return SecondsLeft(DataManager::Instance()->myPlayData.*Kind().freeTime, Kind().freeInterval);
}

void BlockSummonHandler::CheckFreeSummonTime() { StartRoutine(kCountdownRoutine, CheckFreeSummonTimeCoro()); }

// Ticks while seconds are left and ends at zero, when the button comes alive. It doesn't start
// again by itself: CheckFreeSummonTime must be called after the free time or the kind changes.
Routine BlockSummonHandler::CheckFreeSummonTimeCoro() {
    for (;;) {
        const int remaining = FreeSecondsLeft();
        freeBtn->SetInteractable(remaining == 0);
        freeSummonTimeTag->SetActive(remaining > 0);
        if (remaining == 0) co_return;
        freeSummonTimeTMP->SetText(DurationText(remaining));
        co_await WaitForSeconds(kCountdownTick);
    }
}

void BlockSummonHandler::GachaBlock(int count) {
    summonBlockData.clear();
    for (int i = 0; i < count; ++i) summonBlockData.push_back(SummonBlock());
    DataManager::Instance()->SaveUserBlockIndex();
    DataManager::Instance()->SaveUserBlockData();
    blockUIHandler->AddBlockInventoryData(summonBlockData);
    StartRoutine(GachaBlockCoro());
}

BlockInventoryData BlockSummonHandler::SummonBlock() const {
    DataManager& data = *DataManager::Instance();
    const auto [shapeID, attNum, gradeNum] = DrawBlock(Kind().gradeOdds, data.dataTable.shapeIDList, PlayRoll);
    // The result is dereferenced at once, so the table must hold an entry for whatever DrawBlock
    // can return.
    const BlockStatusData status = *data.dataTable.GetBlockStatusData(BlockKey(shapeID, attNum), 1, gradeNum);
    return {data.GetBlockData(gradeNum, 1, status).blockID, gradeNum, 1, 0, status};
}

Routine BlockSummonHandler::GachaBlockCoro() {
    Object& dontTouchPanel = *LobbyUIManager::Instance()->dontTouchPanel;
    dontTouchPanel.SetActive(true);
    // Needs at least one block; the callers draw 1 or 5.
    const int bestGrade = std::ranges::max(summonBlockData, {}, &BlockInventoryData::gradeNum).gradeNum;
    directing->StartBlockSummonDirecting(summonType, bestGrade);
    co_await WaitForSeconds(BlockSummonDirecting::kSeconds);

    ArrangeSummonSlot();
    rewardPop->SetActive(true);
    theme::PlayClick();
    co_await TurnBlockGachaSlotCoro();
    dontTouchPanel.SetActive(false);
}

void BlockSummonHandler::ArrangeSummonSlot() {
    const bool alone = summonBlockData.size() == 1;
    gachaSlotList.clear();
    for (const BlockInventoryData& block : summonBlockData) {
        auto& card = ui::Build<BlockGachaSlot>(*slotParent, BlockGachaSlot::Layout, alone ? kLoneCardScale : 1);
        card.SetBlockGachaSlot(block);
        // The list's size is the index of the card being placed, as the card is appended only
        // afterwards: the first of a bundle goes to {-280, 200}.
        ui::RectOf(card).SetAnchoredPosition(alone ? kLoneCardPlace : kCardPlaces[gachaSlotList.size()]);
        gachaSlotList.push_back(&card);
    }
}

Routine BlockSummonHandler::TurnBlockGachaSlotCoro() {
    for (BlockGachaSlot* card : gachaSlotList) {
        card->TurnBlockCard();
        // A flip takes 0.4 s and the next starts after 0.1 s, so the turns overlap.
        co_await WaitForSeconds(kTurnInterval);
    }
    canClose = true;
}

void BlockSummonHandler::CloseRewardPopUp() {
    // Taken once: the flag is cleared here and set again after the next draw's cards have been
    // told to turn.
    if (!std::exchange(canClose, false)) return;
    // The auras that ShowFace moved out of the cards are children of slotParent too, and go with
    // them.
    slotParent->DestroyChildren();
    gachaSlotList.clear();
    rewardPop->SetActive(false);
    LoadBlockSummonData();
    SetSummonButton();
}

void BlockSummonHandler::OpenBlockGachaInformation() {
    using State = BlockGachaInformation::BlockGachaInfoState;
    auto& popup = LobbyUIManager::PopUp<BlockGachaInformation>();
    popup.Owner().SetActive(true);
    // High is the kind that State::Rare stands for here.
    popup.OpenBlockGachaInfoPopUp(summonType == Normal ? State::Normal : State::Rare);
}

}  // namespace gridhold
