// Labels that follow the language by themselves. For a number or a name that is the same in both, use ui::Label.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/node.h"
#include "foundation/widgets/theme.h"

namespace gridhold::ui {
class Text;
}

namespace gridhold::theme {

// White with an ink outline. An empty key shows nothing until SetKey.
ui::Node Caption(std::string key, float size = kBodySize);
// White fading to cream.
ui::Node Title(std::string key, float size = kTitleSize);
// Pale and without an outline: hints and explanations on a panel or in a well.
ui::Node Note(std::string key, float size = kSmallSize);
// A text put together in code, and again after each change of language.
ui::Node Phrase(std::function<std::string()> compose, float size = kBodySize);
// A gold figure.
ui::Node Figure(std::string text, float size = kButtonTextSize);

// Makes any label show, and keep to, another key or phrase.
void SetKey(ui::Text& label, std::string key);
void SetPhrase(ui::Text& label, std::function<std::string()> compose);

}  // namespace gridhold::theme
