// One nest. It shows the stored hatch record of its order, and counts down on the game clock.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class MonsterHatchHandler;
struct MonsterHatchData;

// The gems that finish a hatch at once.
int HatchPrice(int remainingSeconds);

class MonsterHatchSlot : public Component {
public:
    MonsterHatchSlot(MonsterHatchHandler* owner, int position) : order(position), handler(owner) {}

    bool IsHatch() const;
    void LoadHatchData();
    // Stores the egg and the time. Taking it from the bag is the caller's.
    void SetStartHatch(int eggID);
    // The advertisement may be watched when none is cooling down.
    void SetAdData();
    // Lit while it waits for the player to pick its egg.
    void ShowWaiting(bool waiting) { waitingLight->SetActive(waiting); }

    void OnClickHatchSlot();
    void OnClickHatchAdButton();
    void OnClickPayHatchButton();
    void OnClickHatchButton();

    // Named "Nest" and the order.
    static ui::Node Layout(MonsterHatchSlot& slot);

    const int order;

private:
    ui::Node Nest();
    ui::Node Controls();

    MonsterHatchData& Record() const;
    int RemainingSeconds() const;
    void StartHatch();
    void ResetHatchSlot();
    void ShowEmpty();
    void ShowCountdown(int remaining);
    void CheckHatchAdTime(bool finished);
    // `startTime` tells the egg that asked from one that has taken its place since.
    void ResultReduceHatchTimeAds(const std::string& startTime);
    Routine ReduceHatchTimeCoro();
    Routine StartHatchCoro();

    MonsterHatchHandler* handler;
    Object* egg = nullptr;
    ui::Image* eggIcon = nullptr;
    Object* emptyMark = nullptr;
    Object* waitingLight = nullptr;
    Object* readyLight = nullptr;
    Object* timeSpace = nullptr;
    ui::Text* hatchRemainTimeText = nullptr;
    ui::Text* priceText = nullptr;
    ui::Text* hatchAdTimeText = nullptr;
    ui::Button* adBtn = nullptr;
    ui::Button* payHatchBtn = nullptr;
    ui::Button* hatchBtn = nullptr;
};

}  // namespace gridhold
