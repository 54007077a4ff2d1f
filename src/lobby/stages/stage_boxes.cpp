/*
 * Runs the window where the player picks one of several shaking boxes, each hiding one reward.
 * StageBoxRewardHandler parses the rewards, shuffles them over the boxes and gives each box a
 * callback to itself. A click on a box calls back to stop all the boxes and close the window, and
 * then shows that box's reward in a notice. StageBoxWindow builds the boxes and fills
 * waveRewardBox, which must be done before the window is opened.
 */
#include "lobby/stages/stage_boxes.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "foundation/services/popup_manager.h"
#include "foundation/services/utils.h"
#include "foundation/widgets/item_slot.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

// Closed and open.
constexpr const char* kBoxSprites[] = {"icon_box", "icon_box_open"};
constexpr float kShakeWidth = 20;
constexpr float kShakeSeconds = 1;
constexpr float kBoxSize = 210;

// phase shifts the bobbing of the question mark, so that neighbouring boxes do not move in step.
ui::Node BoxLayout(WaveRewardBox& box, float phase) {
    using namespace theme;
    return Tappable(ui::Box(Glow(380, kWhite).At(0, 20), Icon("pedestal", 250).Height(130).At(0, -118),
                            Icon(kBoxSprites[0], kBoxSize).Ref(box.boxImage),
                            Icon("icon_question:line=5", 76).Tint(kCreamText).At(0, 170).With<Bob>(10.0f, 1.4f, phase),
                            ui::Row(kSmallGap).At(0, 220).Ref(box.rewardListObj))
                        .Size(264, 380),
                    Bind(box, &WaveRewardBox::OnClickBox))
        .Ref(box.boxButton);
}

}  // namespace

void WaveRewardBox::StartShaking() {
    rewardBoxState = RewardState::Close;
    boxButton->SetInteractable(true);
    // Loops without end, so Stop has to kill it.
    tween::PunchPosition(boxImage->Owner(), {kShakeWidth, 0, 0}, kShakeSeconds).SetLoops(kForever);
}

void WaveRewardBox::Stop() {
    rewardBoxState = RewardState::Lock;
    boxButton->SetInteractable(false);
    boxImage->SetPicture(kBoxSprites[0]);
    // Killed before the position is reset, since a punch cut short leaves the picture off centre
    // and a live one would move it again.
    tween::Kill(boxImage->Owner());
    ui::RectOf(*boxImage).SetAnchoredPosition({0, 0});
}

void WaveRewardBox::OnClickBox() {
    rewardBoxState = RewardState::Open;
    boxImage->SetPicture(kBoxSprites[1]);
    if (boxOpenEvent) boxOpenEvent();
    // The box has its own copy of the reward, so the notice is still filled after StopAndClose has
    // cleared boxRewardData.
    PopupManager::Instance()->ShowRewardNotice("Reward", rewardData);
}

void WaveRewardBox::SetRewardItemList() {
    rewardListObj->DestroyChildren();
    for (const ItemData& reward : rewardData) AddItemSlot(*rewardListObj, reward);
}

void StageBoxRewardHandler::OpenStageBoxRewardPop(const std::string& bItemID, const std::string& bItemCnt) {
    boxRewardData = ItemsOf(bItemID, bItemCnt);
    // Capped because there are only maxWaveBoxCount boxes to index. With fewer rewards than boxes,
    // only the first count boxes are dealt one and start to shake.
    const int count = std::min(static_cast<int>(boxRewardData.size()), CONSTANTS::maxWaveBoxCount);
    // A random order without repeats, so no reward is dealt twice: a deal of 2, 0, 1 puts reward 2
    // in box 0, reward 0 in box 1 and reward 1 in box 2.
    const std::vector<int> deal = Utils::CreateUnDuplicateRandomIndex(count, count);
    for (int i = 0; i < count; ++i) {
        WaveRewardBox& box = *waveRewardBox[i];
        box.rewardData = {boxRewardData[deal[i]]};
        box.boxOpenEvent = Bind(*this, &StageBoxRewardHandler::StopAndClose);
        box.StartShaking();
    }
}

// Reached from a picked box and from the window's close button alike. It stops every box,
// including those that were not dealt a reward.
void StageBoxRewardHandler::StopAndClose() {
    for (WaveRewardBox* box : waveRewardBox) box->Stop();
    boxRewardData.clear();
    Owner().SetActive(false);
}

ui::Node StageBoxWindow() {
    using namespace theme;
    return ui::Widget<StageBoxRewardHandler>([](StageBoxRewardHandler& boxes) -> ui::Node {
        ui::Node row = ui::Row(kSmallGap).Stretch();
        for (int i = 0; i < CONSTANTS::maxWaveBoxCount; ++i) {
            // The cast keeps this from being an integer division, which would give 0 for every
            // box. With four boxes the phases would be 0, 0.25, 0.5 and 0.75.
            const float phase = static_cast<float>(i) / CONSTANTS::maxWaveBoxCount;
            row.Add(ui::Widget<WaveRewardBox>([phase](WaveRewardBox& box) { return BoxLayout(box, phase); })
                        .Name(fmt::format("Box{}", i))
                        .Ref(boxes.waveRewardBox));
        }
        const WindowOptions options{.title = "stage_box_title",
                                    .onClose = Bind(boxes, &StageBoxRewardHandler::StopAndClose),
                                    .width = 960,
                                    .tone = kMagic};
        return Window(options, ui::Column(kGap, Showcase().Height(500).Add(row),
                                          Caption("stage_box_hint", kValueSize).StretchX().Height(96)))
            .Name("Boxes");
    });
}

}  // namespace gridhold
