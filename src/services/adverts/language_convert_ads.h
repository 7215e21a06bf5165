#pragma once

#include "core/prelude.h"
#include "texts/adverts.h"

namespace game {

/// Writes the caption and the button text of an offer, once. Korean begins the caption with the amount; the other
/// languages have it in the middle, as English does. Unless given other texts, it offers Derad for a video.
class LanguageConvertAds : public Component {
public:
    /// Either may be left out.
    Ref<Text> MainText;
    Ref<Text> BtnText;
    int num = 0;

    // Text ids.
    int KoMainText = TextId::VideoOfferTail;
    int KoBtnText = TextId::VideoOfferButton;
    int BeforeEngMainText = TextId::VideoOfferHead;
    int AfterEngMainText = TextId::VideoOfferTail;
    int EngBtnText = TextId::VideoOfferButton;

private:
    void OnCreate() override;
    std::string Caption(bool korean) const;
};

}  // namespace game
