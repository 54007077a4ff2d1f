/*
 * Shows one passive block skill by looking its row up by id and writing the icon, name and
 * explanation into three widgets. Layout builds the panel and points the component's fields at
 * those widgets through Ref, so it must have run before SetSkillUI, which dereferences them
 * unchecked.
 */
#include "lobby/widgets/skill_ui.h"

#include "foundation/data/content.h"
#include "foundation/widgets/widgets.h"

namespace gridhold {

void SkillUI::SetSkillUI(int skillID) {
    const SkillData* skill = Content().blockSkillConfig.GetBlockPassiveSkliiData(skillID);
    if (!skill) return;
    skillIcon->SetPicture(skill->skillIcon);
    theme::SetKey(*skillName, skill->skillName);
    theme::SetKey(*skillExplain, skill->skillExplain);
}

ui::Node SkillUI::Layout(SkillUI& skill) {
    using namespace theme;
    const ui::Node texts = ui::Column(0, Caption("", kValueSize).StretchX().Height(44).NoWrap().Ref(skill.skillName),
                                      Note("").StretchX().Height(76).Ref(skill.skillExplain));
    return Well().Name("Skill").Size(560, 140).Add(Icon("skill_0", 96).Anchor(ui::kLeft).At(18, 0).Ref(skill.skillIcon),
                                                   ui::Node(texts).Stretch(130, 10, 18, 10));
}

}  // namespace gridhold
