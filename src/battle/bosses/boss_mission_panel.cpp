/*
 * Shows one kind of mission at a time, either on the card or on the summon strip. Each Show
 * operation fills its part and then opens it with a pop, and the Set operations refresh the
 * figures while the mission goes on.
 */
#include "battle/bosses/boss_mission_panel.h"

#include "battle/bosses/boss_match_ui.h"
#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "foundation/widgets/labels.h"

namespace gridhold {
namespace {

constexpr int kUrgentSeconds = 5;

void Bump(Object& element) { tween::PunchScale(element, Vec3{0.18f}, 0.3f, 5); }

}  // namespace

void BossMissionPanel::Open(Object& part) {
    for (Object* each : {card, summonStrip}) each->SetActive(each == &part);
    Owner().SetActive(true);
    tween::Scale(part.SetLocalScale(0), 1, theme::kOpenSeconds).SetEase(Ease::OutBack);
}

void BossMissionPanel::OpenCard(const std::string& headingKey, const Object* content) {
    theme::SetKey(*heading, headingKey);
    for (Object* row : {&matchUI->Owner(), shieldRow}) row->SetActive(row == content);
    // The timer reports only times above 0, whose rounded-up figure is at least 1. With 0 here the
    // first figure is written even if it equals the last one of the mission before.
    secondsShown_ = 0;
    Open(*card);
}

void BossMissionPanel::ShowMatch(const std::vector<int>& demands, bool isOrder) {
    matchUI->SetMatchMissionIcon(demands, isOrder);
    OpenCard(isOrder && demands.size() > 1 ? "mission_lines_in_order" : "mission_lines", &matchUI->Owner());
}

void BossMissionPanel::ShowSummons(int count) {
    SetSummonsLeft(count);
    Open(*summonStrip);
}

void BossMissionPanel::SetSummonsLeft(int count) {
    summonCount->SetText(std::to_string(count));
    Bump(summonCount->Owner());
}

void BossMissionPanel::ShowShield(int points) {
    shieldSlider->SetRange(0, static_cast<float>(points));
    SetShieldLeft(points);
    OpenCard("mission_shield", shieldRow);
}

void BossMissionPanel::SetShieldLeft(int points) {
    shieldSlider->SetValue(static_cast<float>(points));
    shieldFigure->SetText(GroupedText(points));
    Bump(*shieldRow);
}

void BossMissionPanel::SetTimeLeft(float seconds, float limit) {
    timeSlider->SetValue(seconds / limit);
    // The bar moves at each call, but the figure changes once a second: 4.2 of 20 seconds fills
    // 0.21 of the bar and shows 5, which takes the warning colour and bumps once.
    const int whole = static_cast<int>(std::ceil(seconds));
    if (whole == std::exchange(secondsShown_, whole)) return;
    timeFigure->SetText(std::to_string(whole));
    timeFigure->SetColor(whole <= kUrgentSeconds ? theme::kBadText : kWhite);
    if (whole <= kUrgentSeconds) Bump(*timerRow);
}

}  // namespace gridhold
