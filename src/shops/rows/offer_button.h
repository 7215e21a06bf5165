#pragma once

#include "shops/rows/store_button.h"

namespace game {

/// A row whose button shows whether its offer can be taken.
class OfferButton : public StoreButton {
public:
    ButtonLook bagicLook;
    ButtonLook notEnoughLook;
    /// While there is nothing to offer.
    Sprite maxSprite;

protected:
    static constexpr const char* kMaxLevelLabel = "Lv.Max";

    /// The button stays usable either way: a press without enough only refreshes the row.
    void OpenButton(bool affordable) const {
        buyButton->interactable = true;
        ChangeBtnImg(affordable ? bagicLook : notEnoughLook);
    }
    /// Makes the button unusable, with a picture and a label that say why.
    void CloseButton(const Sprite& look, std::string label) const {
        buyButton->disabledSprite = look;
        buyButton->interactable = false;
        mBtnText->Set(std::move(label));
    }
};

}  // namespace game
