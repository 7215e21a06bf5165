/*
 * Tests a price against the gold or Derad in the player record and deducts it.
 */
#include "shops/rows/price.h"

#include "core/hub/battle_calls.h"
#include "core/hub/data_manager.h"

namespace game {
namespace {

std::int64_t& Holding(PayMent currency) {
    return currency == PayMent::Coin ? Record().gold : Record().derad;
}

bool IsGoldKeptForTutorial() {
    // Gold is released once tutorialView is 1 or buyHeightWeapon is no longer 0.
    return Record().tutorialView != 1 && Record().buyHeightWeapon == 0;
}

}  // namespace

bool Price::CanBePaid() const {
    // Videos must leave here, since the holding of anything but gold is read as Derad.
    if (currency == PayMent::Ads) return false;
    if (currency == PayMent::Coin && !isTutorialWeapon && IsGoldKeptForTutorial()) return false;
    return needsMore ? Holding(currency) > amount : Holding(currency) >= amount;
}

bool Price::Pay() const {
    if (!CanBePaid()) return false;
    Holding(currency) -= amount;
    BattleCalls::RefreshDisplays();
    return true;
}

}  // namespace game
