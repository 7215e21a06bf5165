#pragma once

#include "core/kinds.h"
#include "core/prelude.h"

namespace game {

/// What a language calls itself.
const char* LanguageName(PhoneLanguage language);

/// The settings' language button, which names the language and works only on the main stage.
class LocalLanguageOption : public Component {
public:
    Ref<Button> Btn;
    Ref<Text> BtnText;

private:
    void OnShow() override;
};

/// The screen on which a language is chosen.
class LocalLanguageSelect : public Component {
public:
    Ref<Image> EnglishBtn;
    Ref<Image> KoreaBtn;
    Ref<Image> ThailandBtn;
    Sprite OnSprite;
    Sprite OffSprite;

    /// Switches to another PhoneLanguage, and loads the main stage again in it.
    void ButtonDown(int num);

private:
    void OnShow() override;
};

}  // namespace game
