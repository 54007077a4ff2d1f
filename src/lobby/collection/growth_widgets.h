// The parts that the grade-up and evolution popups share: before and after, and what it takes.
#pragma once

#include <string>

#include "engine/ui/node.h"
#include "foundation/widgets/theme.h"

namespace gridhold {

namespace ui {
class Image;
class Text;
}  // namespace ui

// Two things side by side, with an arrow between them and rays behind the second.
ui::Node BeforeAndAfter(ui::Node before, ui::Node after, float height);

class StatChange : public Component {
public:
    // The second is green when it differs.
    void Show(const std::string& current, const std::string& next);

    ui::Text* currentText = nullptr;
    ui::Text* nextText = nullptr;
};

// A row named after the key. Ref finds the StatChange.
ui::Node StatChangeRow(std::string icon, std::string key);

class Requirement : public Component {
public:
    // Reads "have/need", and is ticked when that is enough.
    void Show(int have, int need, const std::string& prefix = "");

    ui::Text* countText = nullptr;
    Object* tick = nullptr;
};

// The count is its first text. Ref finds the Requirement.
ui::Node RequirementTile(std::string icon, std::string key, theme::Tone tone);
ui::Node ItemRequirementTile(int itemID);

}  // namespace gridhold
