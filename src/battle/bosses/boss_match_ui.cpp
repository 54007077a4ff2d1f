#include "battle/bosses/boss_match_ui.h"

#include "battle/bosses/boss_patterns.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace gridhold {
namespace {

constexpr float kWaitingDemandAlpha = 0.7f;

}  // namespace

std::optional<int> DemandMetBy(int dirType, const std::vector<int>& demands, bool isOrder) {
    for (int i = 0; i < std::ssize(demands); ++i) {
        if (demands[i] == LineDemand::Any || demands[i] == LineDemand::Row + dirType) return i;
        if (isOrder) break;
    }
    return std::nullopt;
}

void BossMatchUI::SetMatchMissionIcon(const std::vector<int>& matchType, bool inOrder) {
    while (!matchMissionType.empty()) RemoveDemand(0);
    isOrder = inOrder;
    for (const int entry : matchType) {
        const int demand = entry == LineDemand::Random ? Random::Range(0, LineDemand::kCount) : entry;
        matchMissionType.push_back(demand);
        matchIconObjList.push_back(&BuildDemandIcon(Owner(), demand));
    }
    MarkNextDemand();
}

int BossMatchUI::CheckMatchMission(int dirType) {
    if (const std::optional<int> met = DemandMetBy(dirType, matchMissionType, isOrder)) {
        RemoveDemand(*met);
        MarkNextDemand();
        tween::PunchScale(Owner(), Vec3{0.25f}, 0.3f, 5);
    }
    return static_cast<int>(matchMissionType.size());
}

void BossMatchUI::RemoveDemand(int position) {
    matchIconObjList[position]->SetActive(false);
    matchIconObjList[position]->Destroy();
    matchIconObjList.erase(matchIconObjList.begin() + position);
    matchMissionType.erase(matchMissionType.begin() + position);
}

// Where the order matters, all but the next demand wait dimmed, each behind an arrow.
void BossMatchUI::MarkNextDemand() {
    for (Object* icon : matchIconObjList) {
        const bool waits = isOrder && icon != matchIconObjList.front();
        icon->Get<ui::Group>()->SetAlpha(waits ? kWaitingDemandAlpha : 1);
        icon->Find("Then")->SetActive(waits);
    }
}

}  // namespace gridhold
