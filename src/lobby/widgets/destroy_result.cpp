/*
 * Fills a popup with reward tiles and lets them fly in one after another. Opening creates all
 * tiles hidden and starts a routine that shows each in turn; closing destroys them and hides the
 * popup. Opening appends to itemSlotList, so a close belongs between two openings.
 */
#include "lobby/widgets/destroy_result.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "foundation/widgets/item_slot.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

constexpr const char* kRewardRoutine = "RewardCoro";
constexpr float kTileInterval = 0.1f;
constexpr float kFlightSeconds = 0.2f;
constexpr Vec2 kFlightStart{-400, 400};
constexpr float kFlightScale = 1.5f;

}  // namespace

void DestroyResult::OpenDestroyResult(const std::vector<ItemData>& rewardItem) {
    Log::Debug("rewardItemCount{}", rewardItem.size());
    for (const ItemData& reward : rewardItem) {
        itemSlotList.push_back(&AddItemSlot(*itemGrid, reward));
        // Hidden until its turn, or the tile would be seen at rest before it flies in.
        itemSlotList.back()->slotRect->Owner().SetActive(false);
    }
    StartRoutine(kRewardRoutine, RewardCoro());
}

void DestroyResult::CloseDestroyResult() {
    itemGrid->DestroyChildren();
    // The list holds plain pointers to the tiles just destroyed, so it has to be emptied with the
    // grid.
    itemSlotList.clear();
    Owner().SetActive(false);
}

Routine DestroyResult::RewardCoro() {
    // A tile starts every 0.1 seconds and flies for 0.2, so flights overlap: of five, the last
    // starts at 0.4 and lands at 0.6.
    for (std::size_t i = 0; i < itemSlotList.size(); ++i) {
        RewardSlotAnimation(*itemSlotList[i]->slotRect);
        co_await WaitForSeconds(kTileInterval);
    }
}

void DestroyResult::RewardSlotAnimation(ui::Rect& slotRect) {
    Object& body = slotRect.Owner();
    slotRect.SetAnchoredPosition(kFlightStart);
    body.SetLocalScale(kFlightScale).SetActive(true);
    tween::AnchoredMove(body, {0, 0}, kFlightSeconds);
    tween::Scale(body, 1, kFlightSeconds);
}

ui::Node DestroyResult::Layout(DestroyResult& result) {
    using namespace theme;
    return Window({.title = "destroy_rewards"},
                  ui::Column(36, RewardList(result.itemGrid),
                             Button("ok", kPrimary, Bind(result, &DestroyResult::CloseDestroyResult))));
}

}  // namespace gridhold
