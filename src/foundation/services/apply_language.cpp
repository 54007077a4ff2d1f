/*
 * Rewrites labels in the current language, comparing the language last written with
 * LanguageManager's and skipping the work if they agree. One component follows language changes by
 * itself, the other waits for a call to SetLanguage.
 */
#include "foundation/services/apply_language.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace gridhold {

void ApplyLanguageText::SetApplyText(std::string key, Language language) {
    compose_ = [key = std::move(key)] { return LanguageManager::GetString(key); };
    prevLanguage = language;
}

void ApplyLanguageText::Follow(std::function<std::string()> compose) {
    compose_ = std::move(compose);
    // Forgetting the language gets past the check in SetLanguageText, so the new text is written
    // even if the language is unchanged.
    prevLanguage.reset();
    SetLanguageText();
}

void ApplyLanguageText::SetLanguageText() {
    if (!compose_ || prevLanguage == LanguageManager::AppLanguage()) return;
    prevLanguage = LanguageManager::AppLanguage();
    Owner().Get<ui::Text>()->SetText(compose_());
}

void ApplyLanguageText::OnCreate() {
    LanguageManager::OnChange(*this, [this] {
        if (IsLive()) SetLanguageText();
    });
}

void ApplyLanguage::SetLanguage() {
    if (preLanguage == LanguageManager::AppLanguage()) return;
    preLanguage = LanguageManager::AppLanguage();
    // The shorter list decides, so a label without a key is left alone.
    for (std::size_t i = 0; i < std::min(languageTMPlist.size(), keyList.size()); ++i) {
        languageTMPlist[i]->SetText(LanguageManager::GetString(keyList[i]));
    }
}

}  // namespace gridhold
