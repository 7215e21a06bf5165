/*
 * Sells levels of nine lasting stats through one class, with a table that tells for each stat
 * which field of the record holds its level and which column holds its price. Load writes the
 * texts and ApplyUI the button, while Upgrade pays, raises the level and refreshes the row and its
 * tab. Level, price and offer are worked out from the record at each call, so nothing here needs
 * to be kept in step with it.
 */
#include "shops/status/status_upgrade_btn.h"

#include "core/hub/data_manager.h"
#include "texts/shop.h"

namespace game {
namespace {

using Prices = PlayerUpgradeData::Attribute;

// Pointers to members let one piece of code serve every stat. A new stat needs an entry here at
// the place of its StatusUpgrade value, and a title at the same offset from UpgradeTitleFirst.
struct Stat {
    int PlayerFields::*level;
    std::int64_t Prices::*price;
    /// What a level brings, as a number between two texts.
    int effect;
    // Only for display: changing it does not change what a level brings.
    const char* step;
    int unit;
};

/// By StatusUpgrade.
constexpr std::array<Stat, 9> kStats{{
    {&PlayerFields::swordPower, &Prices::swordPower, TextId::UpgradeEffectAutoAttack, "0.1",
     TextId::UpgradeUnitAutoAttack},
    {&PlayerFields::dirtyDance, &Prices::dirtyDance, TextId::UpgradeEffectCritical, "0.2", TextId::UpgradeUnitPercent},
    {&PlayerFields::addCoin, &Prices::addCoin, TextId::UpgradeEffectCoin, "50", TextId::UpgradeUnitCoin},
    {&PlayerFields::addRedPotion, &Prices::addRedPotion, TextId::UpgradeEffectPotion, "0.2", TextId::UpgradeUnitPotion},
    {&PlayerFields::addBluePotion, &Prices::addBluePotion, TextId::UpgradeEffectPotion, "0.2",
     TextId::UpgradeUnitPotion},
    {&PlayerFields::addGreenPotion, &Prices::addGreenPotion, TextId::UpgradeEffectPotion, "0.2",
     TextId::UpgradeUnitPotion},
    {&PlayerFields::addDeradPercent, &Prices::addDeradPercent, TextId::UpgradeEffectDeradChance, "0.2",
     TextId::UpgradeUnitPercent},
    {&PlayerFields::addSoulPercent, &Prices::addSoulPercent, TextId::UpgradeEffectSoulChance, "0.1",
     TextId::UpgradeUnitPercent},
    {&PlayerFields::addPotionPercent, &Prices::addPotionPercent, TextId::UpgradeEffectPotionChance, "0.2",
     TextId::UpgradeUnitPercent},
}};

}  // namespace

void StatusUpgradeBtn::Load() {
    const Stat& stat = kStats.at(Index(dataIdx));
    titleText->Set(Word(TextId::UpgradeTitleFirst + Index(dataIdx)));
    lvText->Set(fmt::format("Lv.{}", Level()));
    // For swordPower this puts "0.1" between the effect's text and its unit.
    explanText->Set(Word(stat.effect) + " " + stat.step + Word(stat.unit));
    // At its last level no press can pay a price, so none is shown.
    const std::optional<Price> offer = Offer();
    buyText->Set(offer ? Heading(TextId::UpgradePrice) + std::to_string(offer->amount) + Word(TextId::UpgradePriceUnit)
                       : "");
    LoadCounters();
    ApplyUI();
}

void StatusUpgradeBtn::ApplyUI() {
    // Tested before GetPrice, so that no price is looked up for the last level.
    if (Level() >= kMaxUpgradeLevel) {
        CloseButton(maxSprite, kMaxLevelLabel);
    } else {
        OpenButton(GetPrice().CanBePaid());
    }
}

void StatusUpgradeBtn::Upgrade() {
    if (PayForOffer()) {
        // Must follow the payment, because the price is read from the row of the present level;
        // raised first, the player would pay for the level after it.
        ++Level();
        Celebrate();
    }
    // The tab's refresh reaches only the buttons, so this row's level and price texts and the
    // counters need a full Load.
    Load();
    ReloadTab();
}

int& StatusUpgradeBtn::Level() const {
    // A reference into the record, so that ++Level() raises the stored value itself.
    return Record().*kStats.at(Index(dataIdx)).level;
}

Price StatusUpgradeBtn::GetPrice() const {
    const Prices prices = *Hub().GetPlayerUpgradeData(Level());
    return {PayMent::Derad, prices.*kStats.at(Index(dataIdx)).price};
}

std::optional<Price> StatusUpgradeBtn::Offer() const {
    if (Level() >= kMaxUpgradeLevel) return std::nullopt;
    return GetPrice();
}

}  // namespace game
