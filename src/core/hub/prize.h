#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// What a window shows as won, and pays when it closes.
struct Prize {
    std::int64_t exp = 0;
    std::int64_t gold = 0;
    std::int64_t derad = 0;
    std::int64_t eggs = 0;
    /// PetIds, one for each dragon.
    std::vector<int> dragons{};
    /// The weapons and shields are taken back, as a rebirth does unless the gear is kept.
    bool takeBackGear = false;
};

/// Owes the player a prize, in place of any owed so far. Every save counts it as paid, so that it cannot be lost.
void PromisePrize(const Prize& prize);
/// Pays the prize that is owed, if one still is. False if nothing was owed.
bool PayPromisedPrize();

}  // namespace game
