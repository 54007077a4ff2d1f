// Shows one passive skill of blocks.
#pragma once

#include "engine/ui/node.h"

namespace gridhold {

namespace ui {
class Image;
class Text;
}  // namespace ui

class SkillUI : public Component {
public:
    // An id that the configuration lacks changes nothing.
    void SetSkillUI(int skillID);

    static ui::Node Layout(SkillUI& skill);

    ui::Image* skillIcon = nullptr;
    ui::Text* skillName = nullptr;
    ui::Text* skillExplain = nullptr;
};

}  // namespace gridhold
