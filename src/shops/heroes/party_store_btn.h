#pragma once

#include "core/kinds.h"
#include "shops/heroes/hero_store_btn.h"
#include "shops/rows/tab_container.h"

namespace game {

struct PartyInfoData;

/// Hires one hero for a time, and counts that time down on its button.
class PartyStoreBtn : public HeroStoreBtn {
public:
    PartyHeroKinds dataIdx = PartyHeroKinds::Magician;

    void Load() override;
    void ApplyUI() override;
    void Buy();
    void RewardSuc();

    /// The tutorial's free hire. Both work only on the magician's row, and only during the tutorial.
    void FreeMagicianBtnOn();
    void FreeBuyMagician();

private:
    void OnShow() override;

    PartyInfoData& Info() const;
    bool IsHired() const;
    bool IsTutorialOffer() const;
    Price GetPrice() const;
    /// None while the hero is hired.
    std::optional<Price> Offer() const override;
    /// For a hero who is already hired, this only refills the time.
    void Hire();
    /// A hire that raises the next price, and is saved.
    void HireForPay();
    Routine TimeCount();
};

class PartyShopContentSpawn : public TabContainer {};

}  // namespace game
