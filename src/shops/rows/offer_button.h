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
    void ShowClosed(std::string label) const {
        CloseButton(maxSprite);
        mBtnText->Set(std::move(label));
    }
};

}  // namespace game
