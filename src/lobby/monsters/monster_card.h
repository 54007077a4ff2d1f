// A monster's tile with a small panel of statistics of its own, which a tap shows. Drags are left to its list.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "foundation/data/table_rows.h"

namespace gridhold {

namespace ui {
class Image;
class Text;
}  // namespace ui

class MonsterCard : public Component, public ui::PressHandler {
public:
    void SetMonsterCard(const MonsterStatusData& row);
    void SelectMonsterCard();
    void CancelMonsterCard();
    // Gives way to its grade-up card.
    void GradeUp();
    // "C" to "SSS" are 0 to 5, and anything else is -1.
    static int GetGradeNumber(std::string_view grade);

    void OnPointerClick(const ui::PointerEvent&) override;

    MonsterStatusData monData;
    ui::Image* monImage = nullptr;
    ui::Image* attFrame = nullptr;
    ui::Text* nameText = nullptr;
    Object* selectObj = nullptr;
    Object* gradeUpCard = nullptr;
    // Its close button is the second child of its second child.
    Object* infoPanel = nullptr;
    ui::Text* hpText = nullptr;
    ui::Text* atkText = nullptr;
    ui::Text* defText = nullptr;

private:
    void OnCreate() override;
};

}  // namespace gridhold
