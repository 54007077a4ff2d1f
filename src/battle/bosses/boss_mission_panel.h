// Says what a mission demands, how much of it is left, and for how long. Each of the three Show operations opens it
// for one kind of mission.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace gridhold {

namespace ui {
class Slider;
class Text;
}  // namespace ui

class BossMatchUI;

class BossMissionPanel : public Component {
public:
    Object* card = nullptr;  // for the missions against the clock
    ui::Text* heading = nullptr;
    BossMatchUI* matchUI = nullptr;
    Object* summonStrip = nullptr;
    ui::Text* summonCount = nullptr;
    Object* shieldRow = nullptr;
    ui::Slider* shieldSlider = nullptr;
    ui::Text* shieldFigure = nullptr;
    Object* timerRow = nullptr;
    ui::Slider* timeSlider = nullptr;
    ui::Text* timeFigure = nullptr;

    void ShowMatch(const std::vector<int>& demands, bool isOrder);
    void ShowSummons(int count);
    void SetSummonsLeft(int count);
    void ShowShield(int points);
    void SetShieldLeft(int points);
    void SetTimeLeft(float seconds, float limit);

private:
    void Open(Object& part);
    void OpenCard(const std::string& headingKey, const Object* content);

    int secondsShown_ = 0;
};

// Hidden.
BossMissionPanel& BuildMissionPanel(Object& parent);

}  // namespace gridhold
