#include "lobby/widgets/skill_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/content.h"

namespace gridhold {

void SkillUI::SetSkillUI(int skillID) {
    const SkillData* skill = Content().blockSkillConfig.GetBlockPassiveSkliiData(skillID);
    if (!skill) return;
    skillIcon->SetPicture(skill->skillIcon);
    skillName->SetText(skill->skillName);
    skillExplain->SetText(skill->skillExplain);
}

}  // namespace gridhold
