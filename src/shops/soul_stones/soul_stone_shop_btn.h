#pragma once

#include "core/kinds.h"
#include "shops/rows/offer_button.h"
#include "shops/rows/tab_container.h"

namespace game {

/// Shows the stones held of one element, and gives more for a video once in six hours.
class SoulStoneShopBtn : public OfferButton {
public:
    SoulStone dataIdx = SoulStone::ground;

    void Load() override;
    void ApplyUI() override;
    void Buy();
    void RewardSuc();

private:
    void OnShow() override;

    /// The hub's clock counts it down.
    float& WaitTime() const;
    Routine TimeCount();
};

class SoulStoneContentSpawn : public TabContainer {
public:
    void Relaod() override { LoadRows(); }
};

}  // namespace game
