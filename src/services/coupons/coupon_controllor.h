#pragma once

#include "core/prelude.h"

namespace platform {
struct TextEntry;
}

namespace game {

/// The window in which a coupon code is typed and redeemed.
class CouponControllor : public Component {
public:
    Ref<Object> inputCoupon;
    Ref<Text> inputCouponText;
    /// Stands in the input line while that is empty.
    Ref<Object> inputHint;

    /// The result panel, and the picture for each of its two answers.
    Ref<Object> cautionObject;
    Ref<Text> cautionTitle;
    Ref<Text> cautionExplain;
    Ref<Object> grantedPicture;
    Ref<Object> refusedPicture;

    /// Opens the keyboard.
    void ButtonDown();
    /// Redeems or refuses the code, says which, and saves.
    void Success();

private:
    void OnShow() override;
    void OnUpdate() override;

    std::shared_ptr<const platform::TextEntry> mKeyboard;
    std::string mText;
};

}  // namespace game
