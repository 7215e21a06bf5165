/*
 * Names the current language on the settings' button, and switches to another from the selection
 * screen. A choice goes through the hub, which notes it in the record and swaps the string tables,
 * and then the main stage loads again.
 */
#include "core/languages/language_select.h"

#include "core/hub/data_manager.h"

namespace game {

const char* LanguageName(PhoneLanguage language) {
    switch (language) {
        case PhoneLanguage::Korea: return "한국어";
        case PhoneLanguage::Thailand: return "ภาษาไทย";
        default: return "English";
    }
}

void LocalLanguageOption::OnShow() {
    Btn->interactable = Hub().GetStageType() == StageCurrent::PlayMain;
    BtnText->Set(LanguageName(Hub().phoneLanguage));
}

void LocalLanguageSelect::ButtonDown(int num) {
    const auto language = static_cast<PhoneLanguage>(num);
    if (language == Hub().phoneLanguage) return;
    Hub().SetLocalParsing(language);
    // LocalText sets its words only in OnCreate, so they change only when a scene is built anew.
    LoadScene(SceneName::Main);
}

void LocalLanguageSelect::OnShow() {
    const auto look = [this](PhoneLanguage language) { return language == Hub().phoneLanguage ? OnSprite : OffSprite; };
    EnglishBtn->sprite = look(PhoneLanguage::English);
    KoreaBtn->sprite = look(PhoneLanguage::Korea);
    ThailandBtn->sprite = look(PhoneLanguage::Thailand);
}

}  // namespace game
