// The table of odds by grade in the probability popups.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Image;
class Text;
}  // namespace ui

class GachaGradeUI : public Component {
public:
    void SetGradeIcon(const std::string& sprite);
    void SetPercentTMP(float percent);

    ui::Image* gradeIcon = nullptr;
    ui::Text* percentTMP = nullptr;
};

class GachaGradeInformation : public Component {
public:
    // Odds out of 10000 from grade C up. The rows of the grades beyond the list are hidden.
    void OpenInformationPop(std::span<const int> gradeProbabilty);

    std::vector<GachaGradeUI*> gradeUI_Arr;

private:
    void OnCreate() override { SetUI(); }
    void SetUI();
};

// A column as wide as its parent and as high as its shown rows. Ref finds the GachaGradeInformation.
ui::Node GachaGradeTable();

}  // namespace gridhold
