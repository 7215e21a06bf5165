/*
 * Turns a currency into the ink, tone and icon of its offers, and dresses a row's button to match.
 */
#pragma once

#include "scenes/kit/kit.h"
#include "scenes/shop/shop_card.h"
#include "shops/rows/offer_button.h"
#include "shops/rows/price.h"

namespace game {

/// Makes a picture the shadow of something that is still to come.
inline constexpr Colour kSilhouette = Colour::Rgb(0x000000, 0.3f);

inline Colour InkOf(PayMent currency) {
    return currency == PayMent::Coin ? kGoldInk : currency == PayMent::Derad ? kDeradInk : kInk;
}

inline Tone ToneOf(PayMent currency) {
    return currency == PayMent::Ads ? Tone::Violet : Tone::Green;
}

// Whatever is neither coins nor Derad gets the video icon, so a new currency needs a case here and
// in InkOf.
inline std::string_view IconOf(PayMent currency) {
    return currency == PayMent::Coin ? "icons/gold" : currency == PayMent::Derad ? "icons/derad" : "icons/video";
}

inline void GiveLooks(OfferButton& row, PayMent currency) {
    row.bagicLook = LookOf(ToneOf(currency));
    row.notEnoughLook = LookOf(Tone::Grey);
    // Only the sprite of the blue look is taken, not the whole look.
    row.maxSprite = LookOf(Tone::Blue).normal;
    row.cheer = Bounce(row.object());
}

}  // namespace game
