#pragma once

#include "shops/rows/offer_button.h"
#include "shops/rows/price.h"

namespace game {

/// What the rows of the party and of the guild share.
class HeroStoreBtn : public OfferButton {
public:
    PayMent payMent = PayMent::Coin;

protected:
    /// "Cooldown: 2.5s"
    static std::string CooldownLine(int labelId, const std::string& seconds);
    /// "Gold: 3000", in the row's currency.
    std::string PriceLine(const std::string& amount) const;
};

}  // namespace game
