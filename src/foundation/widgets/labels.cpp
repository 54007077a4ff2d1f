/*
 * Makes labels whose text is composed by a function instead of being fixed. A key is just the
 * simplest such function, so Caption, Title, Note and SetKey all end in SetPhrase, which hands the
 * function to the label's ApplyLanguageText.
 */
#include "foundation/widgets/labels.h"

#include "engine/ui/text.h"
#include "foundation/services/apply_language.h"

namespace gridhold::theme {

ui::Node Caption(std::string key, float size) {
    ui::Node label = ui::Label("", size);
    if (!key.empty()) label.Do([key](Object& object) { SetKey(*object.Get<ui::Text>(), key); });
    return label;
}

ui::Node Title(std::string key, float size) { return Caption(std::move(key), size).Gradient(kWhite, kCreamText); }

ui::Node Note(std::string key, float size) { return Caption(std::move(key), size).Tint(kPaleText).Outline(0); }

ui::Node Phrase(std::function<std::string()> compose, float size) {
    return ui::Label("", size).Do([compose](Object& object) { SetPhrase(*object.Get<ui::Text>(), compose); });
}

ui::Node Figure(std::string text, float size) {
    return ui::Label(std::move(text), size).Gradient(kGlow, kGoldText).NoWrap();
}

void SetKey(ui::Text& label, std::string key) {
    // Keeps the key, not the string found for it, so that composing the text again looks it up in
    // the current language.
    SetPhrase(label, [key = std::move(key)] { return LanguageManager::GetString(key); });
}

void SetPhrase(ui::Text& label, std::function<std::string()> compose) {
    // The function outlives this call, so whatever it captures must live as long as the label
    // follows it.
    label.Owner().Ensure<ApplyLanguageText>().Follow(std::move(compose));
}

}  // namespace gridhold::theme
