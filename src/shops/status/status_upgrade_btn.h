#pragma once

#include "core/kinds.h"
#include "shops/rows/offer_button.h"
#include "shops/rows/price.h"
#include "shops/rows/tab_container.h"

namespace game {

/// Raises one of the hero's lasting stats by a level, for Derad.
class StatusUpgradeBtn : public OfferButton {
public:
    StatusUpgrade dataIdx = StatusUpgrade::swordPower;

    void Load() override;
    void ApplyUI() override;
    void Upgrade();

private:
    int& Level() const;
    Price GetPrice() const;
    /// None at the last level.
    std::optional<Price> Offer() const override;
};

class StatusUpgradeContentSpawn : public TabContainer {};

}  // namespace game
