/*
 * Shows a table of odds with one row per grade. GachaGradeTable creates the rows in grade order,
 * so an index into gradeUI_Arr is the grade itself; SetUI and OpenInformationPop both depend on
 * that. Icons are set once on creation, percentages on each opening.
 */
#include "lobby/widgets/gacha_grade_information.h"

#include "engine/core/format.h"
#include "foundation/data/content.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

ui::Node GradeRow(int grade) {
    // Wider for more letters.
    constexpr float kIconSizes[Grade::kCount] = {56, 56, 56, 56, 70, 98};
    const theme::Tone tone = theme::kGradeTones[grade];
    return ui::Widget<GachaGradeUI>([tone, iconSize = kIconSizes[grade]](GachaGradeUI& row) -> ui::Node {
        ui::Node plate = ui::Picture(theme::Painted("badge_plate", tone)).Size(150, 76).Anchor(ui::kLeft).At(10, 0);
        ui::Node percent = ui::Label("", theme::kButtonTextSize).Gradient(kWhite, tone.Light()).Stretch(170, 0, 30, 0);
        // The sprite named here is a placeholder that SetUI replaces.
        return theme::Tray().Height(92).Add(plate.Add(theme::Icon("grade_0", iconSize).Ref(row.gradeIcon)),
                                            percent.NoWrap().Align(ui::kRight).Ref(row.percentTMP));
    });
}

}  // namespace

void GachaGradeUI::SetGradeIcon(const std::string& sprite) { gradeIcon->SetPicture(sprite); }

void GachaGradeUI::SetPercentTMP(float percent) { percentTMP->SetText(NumberText(percent) + "%"); }

void GachaGradeInformation::OpenInformationPop(std::span<const int> gradeProbabilty) {
    for (std::size_t grade = 0; grade < gradeUI_Arr.size(); ++grade) {
        const bool listed = grade < gradeProbabilty.size();
        // Set both ways, so a row hidden by a short list returns with a longer one.
        gradeUI_Arr[grade]->Owner().SetActive(listed);
        // The cast comes before the division to keep the fraction: 1250 gives 12.5, where whole
        // numbers would give 12.
        if (listed) gradeUI_Arr[grade]->SetPercentTMP(static_cast<float>(gradeProbabilty[grade]) / 100);
    }
}

void GachaGradeInformation::SetUI() {
    for (std::size_t grade = 0; grade < gradeUI_Arr.size(); ++grade) {
        gradeUI_Arr[grade]->SetGradeIcon(Content().uiConfig.gradeIcon[grade]);
    }
}

ui::Node GachaGradeTable() {
    return ui::Widget<GachaGradeInformation>([](GachaGradeInformation& table) {
        ui::Node column = ui::Column(theme::kSmallGap).StretchX();
        for (int grade = 0; grade < Grade::kCount; ++grade) column.Add(GradeRow(grade).Ref(table.gradeUI_Arr));
        return column;
    });
}

}  // namespace gridhold
