// A row of sub-tabs and the marker that slides under the open one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/node.h"

namespace gridhold {

class TapUI : public Component {
public:
    void MoveTapImage(int order);
    void ResetTapImage() { MoveTapImage(0); }

    float iPos = 0;       // the marker's x under tab 0
    float moveValue = 0;  // from one tab to the next
    ui::Rect* moveRect = nullptr;
};

struct SubTab {
    std::string icon;  // may be empty
    std::string key;   // also the tab's name
};

inline constexpr float kSubTabsHeight = 92;

// A press only reports the tab's number: the screen decides, and moves the marker. Ref finds the TapUI.
ui::Node SubTabs(const std::vector<SubTab>& tabs, float width, std::function<void(int)> onTap);

}  // namespace gridhold
