/*
 * Chooses the texts by the phone's language and writes them on creation, so a later change to the
 * amount or the ids has no effect.
 */
#include "services/adverts/language_convert_ads.h"

#include "core/hub/data_manager.h"

namespace game {

void LanguageConvertAds::OnCreate() {
    const bool korean = Hub().phoneLanguage == PhoneLanguage::Korea;
    if (MainText) MainText->Set(Caption(korean));
    if (BtnText) BtnText->Set(Word(korean ? KoBtnText : EngBtnText));
}

std::string LanguageConvertAds::Caption(bool korean) const {
    const std::string amount = AddingCommaToNumber(num);
    // Joined without a space, unlike the English form.
    if (korean) return amount + Word(KoMainText);
    return fmt::format("{} {} {}", Word(BeforeEngMainText), amount, Word(AfterEngMainText));
}

}  // namespace game
