#pragma once

#include <cstdint>

namespace game {

/// Gold, Derad, or a rewarded video.
enum class PayMent { Coin, Derad, Ads };

/// What something in the shop costs. Every purchase is tested and paid through this.
struct Price {
    PayMent currency = PayMent::Coin;
    std::int64_t amount = 0;
    /// Holding exactly the amount is not enough.
    bool needsMore = false;
    /// It buys the weapon that the tutorial waits for. Until that is bought the tutorial lets no gold go on anything
    /// else, because the player cannot earn any back at that step.
    bool isTutorialWeapon = false;

    /// Never for a video.
    bool CanBePaid() const;
    /// Takes the amount out of the record, without saving. False, with nothing changed, if it cannot be paid.
    bool Pay() const;
};

}  // namespace game
