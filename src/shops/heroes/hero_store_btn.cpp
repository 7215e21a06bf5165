/*
 * Builds the cooldown and price lines that the hero rows display, from a label, a value and a
 * unit.
 */
#include "shops/heroes/hero_store_btn.h"

#include "core/hub/data_manager.h"
#include "texts/common.h"
#include "texts/heroes.h"

namespace game {

std::string HeroStoreBtn::CooldownLine(int labelId, const std::string& seconds) {
    return Heading(labelId) + seconds + Word(TextId::CooldownUnit);
}

std::string HeroStoreBtn::PriceLine(const std::string& amount) const {
    // A video has no amount, so the one passed in is ignored.
    if (payMent == PayMent::Ads) return Word(TextId::HeroPriceVideo);
    const int label = payMent == PayMent::Coin ? TextId::HeroPriceGold : TextId::HeroPriceDerad;
    return Heading(label) + amount + Word(TextId::AmountUnit);
}

}  // namespace game
