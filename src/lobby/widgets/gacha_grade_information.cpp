#include "lobby/widgets/gacha_grade_information.h"

#include "engine/core/format.h"
#include "foundation/data/content.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {
namespace {

ui::Node GradeRow(int grade) {
    return ui::Widget<GachaGradeUI>([grade](GachaGradeUI& row) -> ui::Node {
        return theme::Tray().Height(92).Add(ui::Picture(theme::Painted("badge_plate", theme::kGradeTones[grade]))
                                                .Size(150, 76)
                                                .Anchor(ui::kLeft)
                                                .At(10, 0)
                                                .Add(theme::Icon("grade_0", grade < Grade::SS    ? 56
                                                                            : grade == Grade::SS ? 70
                                                                                                 : 98)
                                                         .Ref(row.gradeIcon)),
                                            ui::Label("", theme::kButtonTextSize)
                                                .Gradient(kWhite, theme::kGradeTones[grade].Light())
                                                .Stretch(170, 0, 30, 0)
                                                .NoWrap()
                                                .Align(ui::kRight)
                                                .Ref(row.percentTMP));
    });
}

}  // namespace

void GachaGradeUI::SetGradeIcon(const std::string& sprite) { gradeIcon->SetPicture(sprite); }

void GachaGradeUI::SetPercentTMP(float percent) { percentTMP->SetText(NumberText(percent) + "%"); }

void GachaGradeInformation::OpenInformationPop(std::span<const int> gradeProbabilty) {
    for (std::size_t grade = 0; grade < gradeUI_Arr.size(); ++grade) {
        const bool listed = grade < gradeProbabilty.size();
        gradeUI_Arr[grade]->Owner().SetActive(listed);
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
