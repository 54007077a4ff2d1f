// Components that keep labels in the current language. Layouts get them through widgets/labels.h.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/services/language_manager.h"

namespace gridhold {

namespace ui {
class Text;
}

// One label, on the same object. It is rewritten when the language changes, or when next shown after that.
class ApplyLanguageText : public Component {
public:
    // Binds a key to a label that already shows its text in `language`.
    void SetApplyText(std::string key, Language language);
    // Binds any text that depends on the language, and writes it.
    void Follow(std::function<std::string()> compose);
    void SetLanguageText();

private:
    void OnCreate() override;
    void OnEnable() override { SetLanguageText(); }

    std::function<std::string()> compose_;
    std::optional<Language> prevLanguage;
};

// A group of labels that their screen rewrites together.
class ApplyLanguage : public Component {
public:
    // Does nothing when the labels are in the current language already.
    void SetLanguage();

    std::vector<ui::Text*> languageTMPlist;
    std::vector<std::string> keyList;

private:
    std::optional<Language> preLanguage;
};

}  // namespace gridhold
