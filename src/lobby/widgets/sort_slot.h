// One option of a list of sort orders, on a toggle.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace gridhold {

namespace ui {
class Image;
class Text;
class Toggle;
}  // namespace ui

class SortSlot : public Component {
public:
    using SortCallBack = std::function<void(int order, const std::string& name)>;

    // The callback hears whenever the toggle turns on.
    void SetSortSlot(int number, SortCallBack callback);
    void ChoiceToggle();

    ui::Text* nameText = nullptr;
    ui::Image* dirIcon = nullptr;
    ui::Toggle* toggle = nullptr;
    int order = 0;
    SortCallBack OnClickSort;
};

}  // namespace gridhold
